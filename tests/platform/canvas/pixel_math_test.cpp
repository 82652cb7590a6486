/*
 * Pins truncToInt: the fraction is cut toward zero, values beyond the int range stop at the
 * nearest int limit, and NaN gives 0. A table covers double, and a second test passes long double
 * and float, so the argument must not be narrowed to double on the way.
 */
#include "platform/canvas/pixel_math.h"

#include <gtest/gtest.h>

#include <limits>

namespace z9k {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct TruncCase {
  double in;
  int out;
};

TEST(TruncToInt, CutsTowardZeroAndSaturates) {
  const TruncCase cases[] = {
      {0.0, 0},
      {-0.0, 0},
      {1.9, 1},
      {-1.9, -1},
      {560.999, 560},
      {2147483647.9, kMax},
      {2147483648.0, kMax},
      {1e300, kMax},
      {kInf, kMax},
      {-2147483647.9, -2147483647},
      {-2147483648.9, kMin},
      {-1e300, kMin},
      {-kInf, kMin},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(truncToInt(c.in), c.out) << c.in;
}

TEST(TruncToInt, KeepsLongDoublePrecision) {
  // Rounds to 561.0 as a double; the codec's long double results must not.
  constexpr long double kJustBelow = 561.0L - 1e-15L;
  // Needs a long double wider than double. With equal precision the constant itself would be 561
  // and the next check would fail.
  static_assert(double(kJustBelow) == 561.0);
  EXPECT_EQ(truncToInt(kJustBelow), 560);
  EXPECT_EQ(truncToInt(std::numeric_limits<long double>::infinity()), kMax);
  EXPECT_EQ(truncToInt(3.7f), 3);
}

}  // namespace
}  // namespace z9k
