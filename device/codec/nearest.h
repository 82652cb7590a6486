// Snapping a value to the closest step of one of the codec's tables, shared by
// every field so that all of them settle a halfway value the same way.
#pragma once

#include <span>

namespace z9k::codec {

// The code among lo..hi of a rising table (entry 0 has code firstCode) whose entry is
// closest to v; halfway goes down. The search does not clamp: a value under entry lo
// lands on lo, and one over entry hi, or NaN, on hi, so callers clamp first.
int nearestAscending(std::span<const double> table, int firstCode, int lo, int hi, long double v);

// The same over the indexes of a whole falling table; halfway goes to the lower
// index, which is the larger entry. Out-of-range values land on the nearer end.
int nearestDescending(std::span<const double> table, long double v);

}  // namespace z9k::codec
