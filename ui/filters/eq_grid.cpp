/*
 * Paints a graph's background into a new bitmap and returns it together with the line positions
 * and margins used. The margins are worked out before the vertical lines, because the decade width
 * and each line's offset come from them. Labels go on last, at fixed places, so they lie over the
 * lines.
 */
#include "ui/filters/eq_grid.h"

#include <cmath>

#include "platform/canvas/canvas.h"
#include "platform/canvas/pixel_math.h"

namespace z9k {
namespace {

constexpr Color kFrame = rgb(0, 255, 0);
constexpr Color kDim = rgb(0, 127, 0);
constexpr Color kLabel = rgb(255, 255, 0);

struct Label {
  const char* text;
  int x;
  int eqY;
  int viewY;
};

// Fixed places, not derived from the graph's size.
constexpr Label kLabels[] = {
    {"+15dB", 4, 10, 10},     {"+10dB", 4, 40, 57},     {"+5dB", 8, 71, 103},
    {"0dB", 12, 101, 152},    {"-5dB", 9, 131, 197},    {"-10dB", 6, 161, 245},
    {"-15dB", 6, 192, 292},   {"-20dB", 6, 222, 339},   {"-25dB", 6, 253, 386},
    {"-30dB", 6, 283, 433},   {"20Hz", 111, 293, 445},  {"50Hz", 213, 293, 445},
    {"100Hz", 289, 293, 445}, {"200Hz", 366, 293, 445}, {"500Hz", 469, 293, 445},
    {"1KHz", 548, 293, 445},  {"2KHz", 626, 293, 445},  {"5KHz", 729, 293, 445},
    {"10KHz", 805, 293, 445}, {"20KHz", 883, 293, 445},
};

void line(Canvas& c, Color color, int x1, int y1, int x2, int y2) {
  c.pen.color = color;
  c.moveTo(x1, y1);
  c.lineTo(x2, y2);
}

}  // namespace

GridPicture buildGridPicture(int width, int height, GridKind kind) {
  GridPicture g;
  g.bitmap = Bitmap(width, height, colors::kBlack);
  Canvas c(g.bitmap);

  c.pen.color = kFrame;
  c.moveTo(41, 17);
  c.lineTo(width - 6, 17);
  c.lineTo(width - 6, height - 24);
  c.lineTo(41, height - 24);
  c.lineTo(41, 17);

  // Nine equal steps of 5 dB from +15 to -30, with the frame as the outer two lines. At height
  // 315, j = 3 gives 17 + 91 = 108, the 0 dB row. Element 0 of gridY stays 0.
  for (int j = 1; j <= 8; ++j) {
    const int y = 17 + truncToInt((height - 40) / 9.0 * j);
    g.gridY[std::size_t(j)] = y;
    line(c, kDim, 42, y, width - 6, y);
  }

  g.leftMargin = truncToInt((width - 46) * 0.09);
  g.rightMargin = truncToInt((width - 46) * 0.05);
  // One pixel narrower than the curves' mapping, so the 1 kHz line lies at 560
  // while a 1 kHz handle sits at 561.
  const double perDecade = (width - 47 - g.leftMargin - g.rightMargin) / 3.0;
  // Nine lines to a decade: i = 8 gives step 10, 100 Hz in the bright colour, and i = 9 starts
  // over at 200 Hz. At width 948, 20 Hz falls on 41 + 81 = 122.
  for (int i = 0; i < kGridFrequencies; ++i) {
    const int decade = i / 9, step = i % 9 + 2;  // 20, 30, .. 100 then 200 ..
    const double f = step * 10.0 * std::pow(10.0, decade);
    const int x = truncToInt(std::log10(f / 20.0) * perDecade) + 41 + g.leftMargin;
    g.gridX[std::size_t(i)] = x;
    line(c, step == 10 ? kFrame : kDim, x, 18, x, height - 24);
  }
  line(c, kDim, g.leftMargin + 41, 18, g.leftMargin + 41, height - 24);
  // The 20 kHz edge, which gridX does not hold because the loop ends at 10 kHz.
  line(c, kDim, width - g.rightMargin - 6, 18, width - g.rightMargin - 6, height - 24);

  c.font.family = "Arial";
  c.font.pointSize = 8;
  c.font.color = kLabel;
  c.brush = {colors::kBlack, BrushStyle::Solid};
  for (const Label& l : kLabels) c.textOut(l.x, kind == GridKind::Eq ? l.eqY : l.viewY, l.text);
  return g;
}

}  // namespace z9k
