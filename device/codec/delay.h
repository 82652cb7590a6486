// Channel delays: milliseconds, metres and feet to samples at 48 kHz and back, and the
// delay field's text read in the unit the Delays page shows.
#pragma once

#include <optional>
#include <string_view>

namespace z9k::codec {

enum class DelayUnit { kMilliseconds = 1, kMetres = 2, kFeet = 3 };

// ms x 48 rounded half up (the one conversion to samples that does not truncate).
int MsToDelaySamples(double ms);
int MetresToDelaySamples(double metres);
int FeetToDelaySamples(double feet);

// A delay field's text with its three-character unit (" mS", " Mt", " Ft") at the end.
std::optional<int> DelayTextToSamples(std::string_view text, DelayUnit unit);

// s / 48 ms cut down to whole hundredths.
double DelaySamplesToMs(int samples);
double DelaySamplesToMetres(int samples);
double DelaySamplesToFeet(int samples);

}  // namespace z9k::codec
