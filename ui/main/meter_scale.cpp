/*
 * Draws nine level marks, 25 rows apart, as black text on a white bitmap returned by value.
 */
#include "ui/main/meter_scale.h"

#include "platform/canvas/canvas.h"

namespace z9k {

namespace {

struct ScaleText {
  int left, top;
  const char* text;
};

constexpr ScaleText kTexts[] = {
    {13, 15, "Clip"},  {10, 40, "Limit"}, {12, 65, "0dB"},   {8, 90, "-6dB"},   {2, 115, "-10dB"},
    {2, 140, "-18dB"}, {2, 165, "-20dB"}, {2, 190, "-30dB"}, {2, 215, "-40dB"},
};

}  // namespace

Bitmap makeMeterScaleBitmap() {
  Bitmap b(kMeterScaleWidth, kMeterScaleHeight, colors::kWhite);
  Canvas c(b);
  c.brush.style = BrushStyle::Clear;
  c.font.color = colors::kBlack;
  // The last mark starts at row 215, which leaves 20 of the 235 rows for its text.
  for (const ScaleText& t : kTexts) c.textOut(t.left, t.top, t.text);
  return b;
}

}  // namespace z9k
