#include "ui/filters/sum_line.h"

#include <algorithm>

#include "platform/canvas/pixel_math.h"
#include "ui/filters/response_rows.h"

namespace z9k {

namespace {
// Thousands of graph heights away, yet far from the int range.
constexpr double kFarDb = 1e6;
}  // namespace

int sumRow(double sumDb, int span) {
  // A NaN (0/0 in a degenerate section) draws as a deep notch, like -inf.
  const double s = sumDb != sumDb ? -kFarDb : std::clamp(sumDb, -kFarDb, kFarDb);
  return truncToInt((15.0 - s) / 45.0 * span + 16.0);
}

void drawSumLine(Canvas& canvas, int graphWidth, int span,
                 const std::function<double(int x)>& sumAt) {
  const int last = std::min(lastColumn(graphWidth), kRowLength - 1 + kColumnOffset);
  for (int x = kFirstColumn; x <= last; ++x) {
    const int y = sumRow(sumAt(x), span);
    if (x == kFirstColumn)
      canvas.moveTo(x, y);
    else
      canvas.lineTo(x, y);
  }
}

}  // namespace z9k
