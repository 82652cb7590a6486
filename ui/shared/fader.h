// The gain faders: a gain text to the top of the fader knob, and a pointer row on the
// fader to the dB value it stands for.
#pragma once

#include <optional>
#include <string_view>

namespace z9k {

// "x.x dB" to the knob's top row: +12 dB gives 16, 0 dB 82, -40 dB 302.
std::optional<int> gainTextToFaderY(std::string_view text);

// Pointer row 27..313 to +12.0..-40.0 dB, cut toward zero to one decimal.
double faderYToGainDb(int y);

}  // namespace z9k
