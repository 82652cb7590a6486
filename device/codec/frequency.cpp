/*
 * Parses a typed frequency, settles values outside the EQ range by clamping or with an outer
 * crossover code, and snaps the rest to the nearest table entry.
 */
#include "device/codec/frequency.h"

#include "device/codec/nearest.h"
#include "device/codec/number_text.h"
#include "device/codec/tables.h"

namespace z9k::codec {
namespace {

double lowest() {
  // The table starts at kFrequencyCodeFirst, so code 11 is at index 11 - 10 = 1.
  return kFrequencyTable[kEqFreqCodeMin - kFrequencyCodeFirst];
}
double highest() {
  return kFrequencyTable[kEqFreqCodeMax - kFrequencyCodeFirst];
}

// A value halfway between two entries takes the lower code.
int nearestEqFreqCode(long double hz) {
  return nearestAscending(kFrequencyTable, kFrequencyCodeFirst, kEqFreqCodeMin, kEqFreqCodeMax, hz);
}

}  // namespace

int eqFreqValueToCode(long double hz) {
  // NaN passes both tests unchanged and ends at code 254.
  if (hz > highest()) hz = highest();
  if (hz < lowest()) hz = lowest();
  return nearestEqFreqCode(hz);
}

std::optional<int> freqTextToEqCode(std::string_view text) {
  const auto hz = textToNumber(text);
  if (!hz) return std::nullopt;
  return eqFreqValueToCode(*hz);
}

// The bounds themselves are band frequencies: 19.7 gives 11 and 21900 gives 254.
std::optional<int> freqTextToCrossoverCode(std::string_view text) {
  const auto hz = textToNumber(text);
  if (!hz) return std::nullopt;
  if (*hz > highest()) return kFrequencyCodeLast;
  if (*hz < lowest()) return kFrequencyCodeFirst;
  return nearestEqFreqCode(*hz);
}

}  // namespace z9k::codec
