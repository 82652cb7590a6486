// The pictures the pages draw with: knobs, fader and slider backgrounds, the
// mute and polarity glyphs and the wait panel's background, made once at start.
#pragma once

#include "platform/canvas/bitmap.h"

namespace z9k {

struct SourcePictures {
  Bitmap InputKnobBitmap;        // 17 x 25
  Bitmap OutputKnobBitmap;       // 17 x 25
  Bitmap SelectedKnobBitmap;     // 17 x 25
  Bitmap FaderBitmap;            // 46 x 330
  Bitmap InputDelayKnobBitmap;   // 24 x 14
  Bitmap OutputDelayKnobBitmap;  // 24 x 14
  Bitmap DelaySliderBitmap;      // 239 x 31
  Bitmap MuteOffGlyph;           // 59 x 21
  Bitmap MuteOnGlyph;            // 59 x 21
  Bitmap PolarityNormalGlyph;    // 60 x 21
  Bitmap PolarityInvertedGlyph;  // 60 x 21
  Bitmap WaitBackground;         // 384 x 138
};

// Draws every picture; the glyph texts need a QGuiApplication.
SourcePictures makeSourcePictures();

}  // namespace z9k
