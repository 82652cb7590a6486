// The main window with its channel pages, a recorder in place of the send
// queue, and the few user gestures the page tests need.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/ui/main/window_fixture.h"
#include "ui/main/channel_pages.h"

namespace z9k::test {

// Each builder call as "gain 0", "delay 4", "limiter 3" or "route".
struct RecordingQueue final : ParameterQueue {
  std::vector<std::string> calls;
  void QueueGainMessage(int channel) override {
    calls.push_back("gain " + std::to_string(channel));
  }
  void QueueDelayMessage(int channel) override {
    calls.push_back("delay " + std::to_string(channel));
  }
  void QueueLimiterMessage(int output) override {
    calls.push_back("limiter " + std::to_string(output));
  }
  void QueueRouteMessage() override { calls.push_back("route"); }
  std::vector<std::string> take() { return std::exchange(calls, {}); }
};

struct PagesFixture : WindowFixture {
  RecordingQueue queue;

  void SetUp() override {
    WindowFixture::SetUp();
    pages().queue.setTarget(&queue);
  }
  ChannelPages& pages() { return window->pages(); }
  Model& model() { return window->model(); }
  DisplayState& display() { return window->model().display; }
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
  void leave() { shell().RzPageControl1.setFocus(); }

  static constexpr ShiftState kHeld = kLeftHeld;
};

}  // namespace z9k::test
