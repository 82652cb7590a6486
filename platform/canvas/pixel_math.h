// Conversion of computed coordinates to pixels: every double that becomes a
// pixel position goes through truncToInt, so no value can make it undefined.
#pragma once

#include <concepts>
#include <limits>

namespace z9k {

// Cuts toward zero like a plain cast, but NaN gives 0 and values beyond the
// int range (infinities included) give its nearest end.
template <std::floating_point T>
constexpr int truncToInt(T v) {
  if (v != v) return 0;
  if (v >= T(2147483648.0)) return std::numeric_limits<int>::max();
  if (v <= T(-2147483648.0)) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

}  // namespace z9k
