// A pixel position.
#pragma once

namespace z9k {

struct Point {
  int x = 0, y = 0;
  constexpr bool operator==(const Point&) const = default;
};

}  // namespace z9k
