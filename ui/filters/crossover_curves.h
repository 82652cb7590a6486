// The response of one crossover filter: up to four cascaded sections whose
// constants are fixed per position in the high-pass and low-pass type lists.
#pragma once

#include <array>

#include "ui/filters/curve_math.h"

namespace z9k {

inline constexpr int kHighpassTypes = 11;  // list positions 0..10
inline constexpr int kLowpassTypes = 10;   // 0..9: the list has no "18db-Bessel"

using CrossoverSections = std::array<Section, 4>;

// The sections of a filter at f Hz; a type outside the list gives four unity
// sections, a flat row.
CrossoverSections highpassSections(int type, double f);
CrossoverSections lowpassSections(int type, double f);

}  // namespace z9k
