// Rows of an ellipse inscribed in a pixel box, computed exactly so the shape is
// symmetric and stays within the box.
#pragma once

#include <cstdint>

namespace z9k {

struct Span {
  std::int64_t lo = 0, hi = -1;  // inclusive; empty when hi < lo
  bool empty() const { return hi < lo; }
};

// The pixels of row y whose centres lie inside (or on) the ellipse inscribed in
// [x1, x2) x [y1, y2). The box sides must stay below 2^31.
Span ellipseRowSpan(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                    std::int64_t y);

}  // namespace z9k
