// The mute button of every channel strip and the polarity button of every
// output strip: a click toggles the state, its glyph and its mask bit and
// queues the routing message, which carries both masks.
#pragma once

#include <array>

#include "platform/controls/controls.h"
#include "ui/main/gain_page.h"

namespace z9k {

class MutePolarity {
 public:
  static constexpr int kHandledButtons = 20;  // RzBitBtn1..20

  MutePolarity(PageContext& ctx, GainPage& strips);

  // RzBitBtn<n>Click for n 1..20: 1..12 mute In A..Out 8, 13..20 polarity Out 1..8.
  void Click(int n);
  GlyphButton& button(int n) { return *buttons_.at(std::size_t(n - 1)); }

  // Start-up: every button shows the not-muted or normal glyph.
  void DrawGlyphs();

 private:
  PageContext& ctx_;
  // RzBitBtn1..24; 21..24 are the hidden input polarity buttons.
  std::array<GlyphButton*, 24> buttons_{};
};

}  // namespace z9k
