#include "ui/main/source_pictures.h"

#include <string_view>

#include "platform/canvas/canvas.h"

namespace z9k {

namespace {

constexpr Color kDarkGrey = rgb(64, 64, 64);
constexpr Color kDarkRed = rgb(150, 0, 0);

struct FaderTick {
  int row;
  const char* label;
};
constexpr FaderTick kFaderTicks[] = {{27, "+12"},  {60, "+6"},   {94, "0dB"},  {127, "-6"},
                                     {159, "-12"}, {192, "-18"}, {225, "-24"}, {257, "-30"},
                                     {291, "-36"}, {313, "-40"}};
// Everything left of the knob: the labels end where the short ticks begin.
constexpr int kTickLeft = 18;
constexpr int kKnobLeft = 24;

// A framed knob with a white mark from (x1, y1) up to (x2, y2).
Bitmap knob(int width, int height, Color body, int x1, int y1, int x2, int y2) {
  Bitmap b(width, height, body);
  Canvas c(b);
  c.pen.color = rgb(40, 40, 40);
  c.brush.style = BrushStyle::Clear;
  c.rectangle(0, 0, width, height);
  c.pen.color = colors::kWhite;
  c.moveTo(x1, y1);
  c.lineTo(x2, y2);
  return b;
}

// Gain knobs carry their mark on row 11, delay knobs in column 12.
Bitmap gainKnob(Color body) {
  return knob(17, 25, body, 2, 11, 15, 11);
}
Bitmap delayKnob(Color body) {
  return knob(24, 14, body, 12, 1, 12, 13);
}

Bitmap fader() {
  Bitmap b(46, 330, colors::kMenu);
  Canvas c(b);
  c.brush.color = rgb(60, 60, 60);
  c.pen.color = rgb(60, 60, 60);
  c.rectangle(31, 20, 35, 320);  // the slot the knob runs in
  c.pen.color = colors::kBlack;
  c.brush.style = BrushStyle::Clear;
  c.font.pixelHeight = 9;
  for (const FaderTick& t : kFaderTicks) {
    c.moveTo(kTickLeft, t.row);
    c.lineTo(kKnobLeft - 1, t.row);
    // Right-aligned against the tick and centred on its row.
    c.textOut(kTickLeft - 1 - c.textWidth(t.label), t.row - c.textHeight(t.label) / 2, t.label);
  }
  return b;
}

Bitmap delaySlider() {
  Bitmap b(239, 31, colors::kMenu);
  Canvas c(b);
  c.brush.color = rgb(60, 60, 60);
  c.pen.color = rgb(60, 60, 60);
  c.rectangle(16, 14, 225, 17);  // the track on rows 14..16
  c.pen.color = colors::kBlack;
  for (int i = 0; i < 11; ++i) {
    int x = 16 + (224 - 16) * i / 10;
    c.moveTo(x, 11);
    c.lineTo(x, 20);
  }
  return b;
}

Bitmap glyph(int width, Color ground, Color ink, std::string_view text) {
  Bitmap b(width, 21, ground);
  Canvas c(b);
  c.pen.color = rgb(90, 90, 90);
  c.brush.style = BrushStyle::Clear;
  c.rectangle(0, 0, width, 21);
  c.font.pixelHeight = 12;
  c.font.bold = true;
  c.font.color = ink;
  c.textOut((width - c.textWidth(text)) / 2, (21 - c.textHeight(text)) / 2, text);
  return b;
}

Bitmap waitBackground() {
  Bitmap b(384, 138, rgb(242, 242, 240));
  Canvas c(b);
  c.brush.color = rgb(0, 100, 236);
  c.pen.color = rgb(0, 100, 236);
  c.rectangle(0, 0, 384, 20);  // the title strip behind "Please Wait"
  c.brush.style = BrushStyle::Clear;
  c.pen.color = rgb(0, 70, 170);
  c.rectangle(0, 0, 384, 138);
  return b;
}

}  // namespace

SourcePictures makeSourcePictures() {
  return SourcePictures{
      gainKnob(rgb(40, 170, 60)),
      gainKnob(rgb(40, 90, 220)),
      gainKnob(rgb(220, 40, 40)),
      fader(),
      delayKnob(rgb(40, 170, 60)),
      delayKnob(rgb(40, 90, 220)),
      delaySlider(),
      glyph(59, kDarkGrey, colors::kWhite, "Mute"),
      glyph(59, kDarkRed, colors::kWhite, "Mute"),
      glyph(60, kDarkGrey, colors::kWhite, "POL +"),
      glyph(60, kDarkGrey, rgb(255, 210, 0), "POL -"),
      waitBackground(),
  };
}

}  // namespace z9k
