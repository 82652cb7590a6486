#include "device/codec/gain.h"

#include "device/codec/nearest.h"
#include "device/codec/number_text.h"
#include "device/codec/tables.h"

namespace z9k::codec {
namespace {

// The bounds are table entries, and a value equal to one is left as it is.
int clampedGainCode(long double dB, int lo, int hi) {
  const double low = kGainTable[lo - kGainCodeFirst];
  const double high = kGainTable[hi - kGainCodeFirst];
  if (dB > high) dB = high;
  if (dB < low) dB = low;
  return nearestAscending(kGainTable, kGainCodeFirst, lo, hi, dB);
}

}  // namespace

int channelGainValueToCode(long double dB) {
  return clampedGainCode(dB, kChannelGainCodeMin, kChannelGainCodeMax);
}

int eqGainValueToCode(long double dB) {
  return clampedGainCode(dB, kEqGainCodeMin, kEqGainCodeMax);
}

std::optional<int> channelGainTextToCode(std::string_view text) {
  const auto dB = textToNumber(text);
  if (!dB) return std::nullopt;
  return channelGainValueToCode(*dB);
}

std::optional<int> eqGainTextToCode(std::string_view text) {
  const auto dB = textToNumber(text);
  if (!dB) return std::nullopt;
  return eqGainValueToCode(*dB);
}

// An entry equal to the number is the strictly nearest one, so the nearest search finds
// the exact code and also covers numbers that match no entry.
std::optional<int> gainTextToCodeExact(std::string_view text) {
  return channelGainTextToCode(dropLastChars(text, 3));
}

}  // namespace z9k::codec
