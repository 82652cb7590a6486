#include "device/codec/delay.h"

#include "device/codec/extended.h"
#include "device/codec/number_text.h"
#include "device/codec/tables.h"

namespace z9k::codec {
namespace {

// ms x 100 / (25/12) is ms x 48; the divisor is the extended value nearest 25/12, and
// it decides where results at half a sample land.
constexpr long double kMsPerHundredSamples = 25.0L / 12.0L;

}  // namespace

int MsToDelaySamples(double ms) {
  return Trunc(static_cast<long double>(ms) * 100 / kMsPerHundredSamples + 0.5L);
}

// The product is rounded to a double on its way in, as the ms argument is one.
int MetresToDelaySamples(double metres) {
  return MsToDelaySamples(static_cast<double>(static_cast<long double>(metres) * MsPerMetre));
}

int FeetToDelaySamples(double feet) {
  return MsToDelaySamples(
      static_cast<double>(static_cast<long double>(feet) * MsPerMetre / FeetPerMetre));
}

std::optional<int> DelayTextToSamples(std::string_view text, DelayUnit unit) {
  const auto value = TextToNumber(DropLastChars(text, 3));
  if (!value) return std::nullopt;
  switch (unit) {
    case DelayUnit::kMetres:
      return MetresToDelaySamples(*value);
    case DelayUnit::kFeet:
      return FeetToDelaySamples(*value);
    case DelayUnit::kMilliseconds:
      break;
  }
  return MsToDelaySamples(*value);
}

double DelaySamplesToMs(int samples) {
  const long long hundredths = 2LL * samples + samples / 12;
  return static_cast<double>(hundredths) / 100.0;
}

double DelaySamplesToMetres(int samples) {
  return static_cast<double>(static_cast<long double>(DelaySamplesToMs(samples)) / MsPerMetre);
}

double DelaySamplesToFeet(int samples) {
  return static_cast<double>(static_cast<long double>(DelaySamplesToMs(samples)) * FeetPerMetre /
                             MsPerMetre);
}

}  // namespace z9k::codec
