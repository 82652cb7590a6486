// Fonts and text alignment of controls, as the layout and the window's creation
// set them per kind.
#pragma once

#include <string>

#include "platform/canvas/color.h"

namespace z9k {

struct Font {
  std::string family = "Arial";
  int pixelHeight = 11;  // wins when non-zero: sizes in pixels do not depend on DPI
  int pointSize = 0;     // used only when pixelHeight is 0
  bool bold = false;
  Color color = colors::windowText;
  bool operator==(const Font&) const = default;
};

enum class Alignment { Left, Right, Center };

}  // namespace z9k
