// The pictures the pages draw with: knobs, fader and slider backgrounds, the
// mute and polarity glyphs and the wait panel's background, made once at start.
#pragma once

#include "platform/canvas/bitmap.h"

namespace z9k {

struct SourcePictures {
  Bitmap inputKnob;              // 17 x 25
  Bitmap outputKnob;             // 17 x 25
  Bitmap selectedKnob;           // 17 x 25
  Bitmap faderBackground;        // 46 x 330
  Bitmap inputDelayKnob;         // 24 x 14
  Bitmap outputDelayKnob;        // 24 x 14
  Bitmap delaySliderBackground;  // 239 x 31
  Bitmap muteOffGlyph;           // 59 x 21
  Bitmap muteOnGlyph;            // 59 x 21
  Bitmap polarityNormalGlyph;    // 60 x 21
  Bitmap polarityInvertedGlyph;  // 60 x 21
  Bitmap waitBackground;         // 384 x 138
};

// Draws every picture; the glyph texts need a QGuiApplication.
SourcePictures makeSourcePictures();

}  // namespace z9k
