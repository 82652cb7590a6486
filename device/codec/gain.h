// Gains: dB texts and values to the gain codes of channels and EQ bands, with each
// range's clamps, and the exact lookup behind the gain faders.
#pragma once

#include <optional>
#include <string_view>

namespace z9k::codec {

// -40.0..+12.0 dB to codes 7792..8312; nothing when the text is not a number.
std::optional<int> channelGainTextToCode(std::string_view text);
int channelGainValueToCode(long double dB);

// -30.0..+15.0 dB to codes 7892..8342.
std::optional<int> eqGainTextToCode(std::string_view text);
int eqGainValueToCode(long double dB);

// A fader's "x.x dB" text to the channel gain code whose entry it shows. The faders only
// make table values; any other number gets the nearest channel gain code.
std::optional<int> gainTextToCodeExact(std::string_view text);

}  // namespace z9k::codec
