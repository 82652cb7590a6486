// Positions and sizes of controls: absolute pixels in the parent's client area,
// as the window layout gives them.
#pragma once

namespace z9k {

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace z9k
