#include "platform/canvas/ellipse_span.h"

#include <cmath>

#include "platform/canvas/wide_int.h"

namespace z9k {
namespace {

WideInt isqrt(WideInt v) {
  WideInt r = WideInt(std::sqrt(static_cast<long double>(v)));
  while (r > 0 && r * r > v) --r;
  while ((r + 1) * (r + 1) <= v) ++r;
  return r;
}

WideInt floorDiv2(WideInt n) {
  return n >= 0 ? n / 2 : -((-n + 1) / 2);
}

}  // namespace

// In doubled coordinates around the centre a pixel centre is DX = 2x + 1 - (x1 + x2),
// DY likewise, the diameters RX and RY; inside means DX^2 RY^2 + DY^2 RX^2 <= RX^2 RY^2.
Span ellipseRowSpan(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                    std::int64_t y) {
  const WideInt rx = x2 - x1, ry = y2 - y1;
  const WideInt dy = WideInt(2) * y + 1 - (y1 + y2);
  if (rx <= 0 || ry <= 0 || dy * dy > ry * ry) return {};
  const WideInt limit = isqrt(rx * rx * (ry * ry - dy * dy) / (ry * ry));  // largest |DX|
  const WideInt s = WideInt(x1) + x2 - 1;
  return {std::int64_t(-floorDiv2(-(s - limit))), std::int64_t(floorDiv2(s + limit))};
}

}  // namespace z9k
