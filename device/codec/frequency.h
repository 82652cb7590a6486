// Frequencies: Hz texts and values to the frequency codes of EQ bands, which clamp to
// the audio band, and of crossovers, whose ends below and above it mean "off".
#pragma once

#include <optional>
#include <string_view>

namespace z9k::codec {

// 19.7..21900 Hz to codes 11..254.
std::optional<int> freqTextToEqCode(std::string_view text);
int eqFreqValueToCode(long double hz);

// Below 19.7 Hz gives 10, above 21900 Hz gives 255, else as an EQ band.
std::optional<int> freqTextToCrossoverCode(std::string_view text);

}  // namespace z9k::codec
