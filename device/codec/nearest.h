// Nearest-entry searches over the codec's tables: a value goes to the strictly nearer
// of the two entries around it, and an exact tie to the lower code.
#pragma once

#include <span>

namespace z9k::codec {

// Searches codes lo..hi of an increasing table whose entry 0 has code firstCode. A value
// below entry lo gives lo. Callers clamp first; a value above entry hi (or NaN) gives hi.
int NearestAscending(std::span<const double> table, int firstCode, int lo, int hi, long double v);

// Searches a whole decreasing table by index; a tie goes to the lower index, the larger
// entry. A value above entry 0 gives 0; callers clamp first, below the last entry gives it.
int NearestDescending(std::span<const double> table, long double v);

}  // namespace z9k::codec
