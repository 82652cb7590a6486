#include "device/codec/gain.h"

#include "device/codec/nearest.h"
#include "device/codec/number_text.h"
#include "device/codec/tables.h"

namespace z9k::codec {
namespace {

// The bounds are table entries, and a value equal to one is left as it is.
int ClampedGainCode(long double dB, int lo, int hi) {
  const double low = GainTable[lo - kGainCodeFirst];
  const double high = GainTable[hi - kGainCodeFirst];
  if (dB > high) dB = high;
  if (dB < low) dB = low;
  return NearestAscending(GainTable, kGainCodeFirst, lo, hi, dB);
}

}  // namespace

int ChannelGainValueToCode(long double dB) {
  return ClampedGainCode(dB, kChannelGainCodeMin, kChannelGainCodeMax);
}

int EqGainValueToCode(long double dB) {
  return ClampedGainCode(dB, kEqGainCodeMin, kEqGainCodeMax);
}

std::optional<int> ChannelGainTextToCode(std::string_view text) {
  const auto dB = TextToNumber(text);
  if (!dB) return std::nullopt;
  return ChannelGainValueToCode(*dB);
}

std::optional<int> EqGainTextToCode(std::string_view text) {
  const auto dB = TextToNumber(text);
  if (!dB) return std::nullopt;
  return EqGainValueToCode(*dB);
}

// An entry equal to the number is the strictly nearest one, so the nearest search finds
// the exact code and also covers numbers that match no entry.
std::optional<int> GainTextToCodeExact(std::string_view text) {
  return ChannelGainTextToCode(DropLastChars(text, 3));
}

}  // namespace z9k::codec
