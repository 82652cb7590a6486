#include "device/codec/nearest.h"

namespace z9k::codec {

// The differences are taken in extended precision from the double entries, so two
// entries equally far from the value in exact arithmetic really tie.
int nearestAscending(std::span<const double> table, int firstCode, int lo, int hi, long double v) {
  auto entry = [&](int code) -> long double { return table[code - firstCode]; };
  for (int k = lo + 1; k <= hi; ++k) {
    if (v <= entry(k)) return (v - entry(k - 1)) > (entry(k) - v) ? k : k - 1;
  }
  return hi;
}

int nearestDescending(std::span<const double> table, long double v) {
  const int last = static_cast<int>(table.size()) - 1;
  for (int k = 1; k <= last; ++k) {
    const long double above = table[k - 1];
    const long double below = table[k];
    if (v >= below) return (above - v) > (v - below) ? k : k - 1;
  }
  return last;
}

}  // namespace z9k::codec
