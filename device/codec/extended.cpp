/*
 * Sorts out NaN and values beyond int before the cast, which is undefined for them.
 */
#include "device/codec/extended.h"

#include <cmath>

namespace z9k::codec {

int trunc(long double x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483648.0L) return std::numeric_limits<int>::max();
  // -2147483648.5 still reaches the cast, as it truncates to the lowest int.
  if (x <= -2147483649.0L) return std::numeric_limits<int>::min();
  return static_cast<int>(x);
}

}  // namespace z9k::codec
