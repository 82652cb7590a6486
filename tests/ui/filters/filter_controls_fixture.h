// The started window with its filter controls at hand, a port that counts as
// open so the builders fill their slots, and the user's ways into a field.
#pragma once

#include <algorithm>
#include <string_view>

#include "device/link/pending_slots.h"
#include "tests/ui/filters/filters_fixture.h"
#include "ui/filters/code_texts.h"
#include "ui/main/channel_pages.h"

namespace z9k::test {

inline bool samePixels(const Bitmap& a, const Bitmap& b) {
  return a.width() == b.width() && a.height() == b.height() &&
         std::equal(a.data(), a.data() + a.width() * a.height(), b.data());
}

inline std::string eqFreqTextOf(int code) {
  return eqFreqText(code);
}

struct FilterControlsFixture : FiltersFixture {
  FilterPages& filters() { return window->pages().filters; }
  EqBands& bands() { return filters().bands; }
  Crossovers& crossovers() { return filters().crossovers; }
  LinkState& link() { return window->model().link; }

  // The builders queue; with the link's timers off nothing is written.
  void openPort() { link().portOpen = true; }
  bool pending(int slot) { return link().pendingSend[std::size_t(slot)]; }
  const Bytes& frame(int slot) { return window->link().queue().slotFrame(slot); }
  void clearPending() { link().pendingSend.fill(false); }
  bool nothingPending() {
    for (bool f : link().pendingSend)
      if (f) return false;
    return true;
  }

  void showChannel(int ch) { window->showPage(shell().channelPage(ch)); }
  // A click into the field (on its page), the keys, and Enter.
  static void type(Edit& e, std::string_view text) {
    e.userClick();
    for (char k : text) e.userKey(k);
  }
  static void typeAndEnter(Edit& e, std::string_view text) {
    type(e, text);
    e.userKey('\r');
  }
  void leave() { shell().pageControl.setFocus(); }
};

}  // namespace z9k::test
