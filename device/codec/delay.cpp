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

int msToDelaySamples(double ms) {
  return trunc(static_cast<long double>(ms) * 100 / kMsPerHundredSamples + 0.5L);
}

// The product is rounded to a double on its way in, as the ms argument is one.
int metresToDelaySamples(double metres) {
  return msToDelaySamples(static_cast<double>(static_cast<long double>(metres) * kMsPerMetre));
}

int feetToDelaySamples(double feet) {
  return msToDelaySamples(
      static_cast<double>(static_cast<long double>(feet) * kMsPerMetre / kFeetPerMetre));
}

std::optional<int> delayTextToSamples(std::string_view text, DelayUnit unit) {
  const auto value = textToNumber(dropLastChars(text, 3));
  if (!value) return std::nullopt;
  switch (unit) {
    case DelayUnit::Metres:
      return metresToDelaySamples(*value);
    case DelayUnit::Feet:
      return feetToDelaySamples(*value);
    case DelayUnit::Milliseconds:
      break;
  }
  return msToDelaySamples(*value);
}

double delaySamplesToMs(int samples) {
  const long long hundredths = 2LL * samples + samples / 12;
  return static_cast<double>(hundredths) / 100.0;
}

double delaySamplesToMetres(int samples) {
  return static_cast<double>(static_cast<long double>(delaySamplesToMs(samples)) / kMsPerMetre);
}

double delaySamplesToFeet(int samples) {
  return static_cast<double>(static_cast<long double>(delaySamplesToMs(samples)) * kFeetPerMetre /
                             kMsPerMetre);
}

}  // namespace z9k::codec
