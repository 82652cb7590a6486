// A 128-bit integer for the exact products of clipping and ellipse spans,
// where coordinates span the whole int range and 64 bits overflow.
#pragma once

namespace z9k {

__extension__ typedef __int128 WideInt;

// Rounds toward positive infinity; d > 0.
constexpr WideInt ceilDiv(WideInt n, WideInt d) {
  return n >= 0 ? (n + d - 1) / d : -(-n / d);
}

}  // namespace z9k
