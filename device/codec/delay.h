// Channel delays as the processor counts them, in samples at 48 kHz, and as people
// type and read them: milliseconds, metres or feet.
#pragma once

#include <optional>
#include <string_view>

namespace z9k::codec {

enum class DelayUnit { Milliseconds = 1, Metres = 2, Feet = 3 };

// To the nearest sample, halfway up; metres and feet go through milliseconds first,
// so all three units round alike. Elsewhere the codec truncates.
int msToDelaySamples(double ms);
int metresToDelaySamples(double metres);
int feetToDelaySamples(double feet);

// A delay field's text with its three-character unit (" mS", " Mt", " Ft") at the end.
std::optional<int> delayTextToSamples(std::string_view text, DelayUnit unit);

// Whole hundredths of a millisecond, cut rather than rounded, which is all the field
// shows; metres and feet start from that cut value, so the three units agree.
double delaySamplesToMs(int samples);
double delaySamplesToMetres(int samples);
double delaySamplesToFeet(int samples);

}  // namespace z9k::codec
