// Fonts as the layout and the canvas give them: a family, a size in points
// (counted at 96 dpi) or in pixels, bold, and a colour.
#pragma once

#include <algorithm>
#include <string>

#include "platform/canvas/color.h"

namespace z9k {

struct Font {
  std::string family = "Arial";
  int pixelHeight = 0;  // wins when above 0
  int pointSize = 8;    // counted at 96 dpi, so text never depends on the screen
  bool bold = false;
  Color color = colors::kBlack;

  int pixelSize() const {
    if (pixelHeight > 0) return pixelHeight;
    return std::max(1, (pointSize * 96 + 36) / 72);  // rounded like the library's conversion
  }
  bool operator==(const Font&) const = default;
};

}  // namespace z9k
