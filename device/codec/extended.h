// Extended-precision arithmetic of the value codec: the 80-bit long double it relies on,
// and the truncation toward zero that turns its results into pixels, codes and samples.
#pragma once

#include <limits>

#ifdef __FAST_MATH__
#error "the value codec must not be built with fast-math"
#endif

namespace z9k::codec {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the codec's ties and truncations need the 80-bit long double");

// Rounds toward zero. Values beyond int saturate and NaN gives 0, so a degenerate
// geometry or input cannot reach an undefined conversion.
int trunc(long double x);

}  // namespace z9k::codec
