// A channel's summed response drawn as one polyline across the graph's columns,
// safe for any sum, however far off the graph or undefined.
#pragma once

#include <functional>

#include "platform/canvas/canvas.h"

namespace z9k {

// The row of a dB value on a graph whose +15..-30 dB span covers `span` rows
// below row 16. A sum that is not finite or absurdly large is first held far
// outside the image, so the line still runs off the graph there.
int sumRow(double sumDb, int span);

// MoveTo at column 42, LineTo at every later column up to width - 7, in the
// canvas's current pen; nothing below width 49.
void drawSumLine(Canvas& canvas, int graphWidth, int span,
                 const std::function<double(int x)>& sumAt);

}  // namespace z9k
