/*
 * Turns a band's settings into the six coefficients of a second-order section, numerator first,
 * then denominator, not divided by the leading denominator term. The shelves share shelfTerms and
 * differ in shape and signs; the peak works out its own terms.
 */
#include "ui/filters/band_curves.h"

#include <cmath>

namespace z9k {
namespace {

// Corner multiplier and slope of each shelf variant.
struct ShelfShape {
  double m;
  double slope;
};
constexpr ShelfShape kLs6Shape{2.0, 0.5};
constexpr ShelfShape kLs12Shape{1.2727272727, 1.3};
constexpr ShelfShape kHs6Shape{0.4545454546, 0.5};
constexpr ShelfShape kHs12Shape{0.76923076923, 1.3};

struct ShelfTerms {
  double a, c0, r;
};

ShelfTerms shelfTerms(const ShelfShape& shape, double fc, double g) {
  const double w0 = fc * kW0PerHz * shape.m;
  // The square root of the amplitude ratio: 20 dB gives 3.162, whose square is 10.
  const double a = std::pow(10.0, g / 40.0);
  const double alpha =
      std::sin(w0) / 2.0 * std::sqrt((a + 1.0 / a) * (1.0 / shape.slope - 1.0) + 2.0);
  return {a, std::cos(w0), 2.0 * std::sqrt(a) * alpha};
}

}  // namespace

Section peakingSection(double fc, double g, double bandwidth) {
  const double w0 = fc * kW0PerHz;
  const double a = std::pow(10.0, g / 40.0);
  // fc must be above 0, since sin(w0) is a divisor.
  const double alpha = std::sin(w0) * std::sinh(0.34657359 * bandwidth * w0 / std::sin(w0));
  const double cw = -2.0 * std::cos(w0);
  // At 0 dB a is 1, so numerator and denominator are equal and the response is flat.
  return {1.0 + alpha * a, cw, 1.0 - alpha * a, 1.0 + alpha / a, cw, 1.0 - alpha / a};
}

Section lowShelfSection(int type, double fc, double g) {
  if (g == 0.0) return {};
  const auto [a, c0, r] = shelfTerms(type == Ls6 ? kLs6Shape : kLs12Shape, fc, g);
  return {a * ((a + 1) - (a - 1) * c0 + r), 2 * a * ((a - 1) - (a + 1) * c0),
          a * ((a + 1) - (a - 1) * c0 - r), (a + 1) + (a - 1) * c0 + r,
          -2 * ((a - 1) + (a + 1) * c0),    (a + 1) + (a - 1) * c0 - r};
}

Section highShelfSection(int type, double fc, double g) {
  if (g == 0.0) return {};
  const auto [a, c0, r] = shelfTerms(type == Hs6 ? kHs6Shape : kHs12Shape, fc, g);
  // The low shelf's formula with the sign of c0 turned round, which mirrors it in frequency.
  return {a * ((a + 1) + (a - 1) * c0 + r), -2 * a * ((a - 1) + (a + 1) * c0),
          a * ((a + 1) + (a - 1) * c0 - r), (a + 1) - (a - 1) * c0 + r,
          2 * ((a - 1) - (a + 1) * c0),     (a + 1) - (a - 1) * c0 - r};
}

}  // namespace z9k
