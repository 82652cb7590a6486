// The main window with its channel pages, a recorder in place of the send
// queue, and the few user gestures the page tests need.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "device/link/pending_slots.h"
#include "tests/ui/main/window_fixture.h"
#include "ui/main/channel_pages.h"

namespace z9k::test {

// The slots the pages marked since the last look, as "gain 0", "delay 4",
// "limiter 3" or "route", lowest first; looking clears them.
struct PendingSlots {
  Model* model = nullptr;
  std::vector<std::string> take() {
    std::vector<std::string> marked;
    for (int slot = 1; slot <= kPendingSlots; ++slot) {
      bool& flag = model->link.pendingSend[std::size_t(slot)];
      if (!flag) continue;
      flag = false;
      if (slot < kFirstDelaySlot) {
        marked.push_back("gain " + std::to_string(slot - kFirstGainSlot));
      } else if (slot < kFirstLimiterSlot) {
        marked.push_back("delay " + std::to_string(slot - kFirstDelaySlot));
      } else if (slot < kRouteSlot) {
        marked.push_back("limiter " + std::to_string(slot - kFirstLimiterSlot + 1));
      } else if (slot == kRouteSlot) {
        marked.push_back("route");
      } else {
        marked.push_back("slot " + std::to_string(slot));
      }
    }
    return marked;
  }
  bool none() { return take().empty(); }
};

// The port counts as open, so the builders build and mark their slots; no
// timer of the link runs, so nothing is sent.
struct PagesFixture : WindowFixture {
  PendingSlots queue;

  void SetUp() override {
    WindowFixture::SetUp();
    queue.model = &window->model();
    window->model().link.portOpen = true;
  }
  ChannelPages& pages() { return window->pages(); }
  Model& model() { return window->model(); }
  DisplayState& display() { return window->display(); }
  DeviceSettings& settings() { return window->model().settings; }
  Form& form() { return window->form(); }
  template <class T>
  T& get(std::string_view name) {
    return form().get<T>(name);
  }

  // A click into the field (focus, then the whole text selected) and typed keys;
  // "\r" is Enter.
  static void clickAndType(Edit& e, std::string_view keys) {
    e.userClick();
    for (char k : keys) e.userKey(k);
  }
  // Replaces the text by typing it over the selection the click made.
  static void typeInto(Edit& e, std::string_view text) {
    e.userClick();
    if (text.empty()) e.userKey('\b');
    for (char k : text) e.userKey(k);
  }
  // Moves the focus elsewhere, as a click on the page's tab does.
  void leave() { shell().pageControl.setFocus(); }

  static constexpr ShiftState kHeld = LeftHeld;
};

}  // namespace z9k::test
