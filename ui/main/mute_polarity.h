// The mute button of every channel strip and the polarity button of every
// output strip: a click flips the state, the glyph and the mask bit, then
// queues the route frame, as that is the frame the masks travel in.
#pragma once

#include <array>

#include "platform/controls/controls.h"
#include "ui/main/gain_page.h"

namespace z9k {

class MutePolarity {
 public:
  MutePolarity(PageContext& ctx, GainPage& strips);

  void muteClicked(int ch);          // channel 0..11
  void polarityClicked(int output);  // output 0..7

  GlyphButton& muteButton(int ch) { return *muteButtons_.at(std::size_t(ch)); }
  GlyphButton& polarityButton(int output) { return *polarityButtons_.at(std::size_t(output)); }
  // The polarity button under any strip: an output's, or an input's, which is never shown.
  GlyphButton& channelPolarityButton(int ch) {
    return ch < 4 ? *inputPolarityButtons_.at(std::size_t(ch)) : polarityButton(ch - 4);
  }

  // Start-up: every button shows the not-muted or normal glyph.
  void drawGlyphs();

 private:
  PageContext& ctx_;
  std::array<GlyphButton*, kChannels> muteButtons_{};
  std::array<GlyphButton*, kOutputs> polarityButtons_{};
  std::array<GlyphButton*, 4> inputPolarityButtons_{};
};

}  // namespace z9k
