// The response of one EQ band: a peaking or shelving section from the band's
// centre frequency, gain and bandwidth, at the display sample rate.
#pragma once

#include "ui/filters/curve_math.h"

namespace z9k {

// Band types, the positions in a band's type list.
enum BandType : int { Peq = 0, Ls6 = 1, Ls12 = 2, Hs6 = 3, Hs12 = 4 };

// The peaking routine's columns take pi with these digits.
inline constexpr double kPeakingPi = 3.141592;

// fc in Hz, g in dB, bandwidth in octaves. A gain of 0 gives a flat section.
Section peakingSection(double fc, double g, double bandwidth);
// LS6 when type is 1, LS12 for any other type; HS6 when type is 3, else HS12.
// Both are exactly flat when g is 0.
Section lowShelfSection(int type, double fc, double g);
Section highShelfSection(int type, double fc, double g);

}  // namespace z9k
