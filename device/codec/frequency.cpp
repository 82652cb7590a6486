#include "device/codec/frequency.h"

#include "device/codec/nearest.h"
#include "device/codec/number_text.h"
#include "device/codec/tables.h"

namespace z9k::codec {
namespace {

double Lowest() {
  return FrequencyTable[kEqFreqCodeMin - kFrequencyCodeFirst];
}
double Highest() {
  return FrequencyTable[kEqFreqCodeMax - kFrequencyCodeFirst];
}

int NearestEqFreqCode(long double hz) {
  return NearestAscending(FrequencyTable, kFrequencyCodeFirst, kEqFreqCodeMin, kEqFreqCodeMax, hz);
}

}  // namespace

int EqFreqValueToCode(long double hz) {
  if (hz > Highest()) hz = Highest();
  if (hz < Lowest()) hz = Lowest();
  return NearestEqFreqCode(hz);
}

std::optional<int> FreqTextToEqCode(std::string_view text) {
  const auto hz = TextToNumber(text);
  if (!hz) return std::nullopt;
  return EqFreqValueToCode(*hz);
}

// The bounds themselves are band frequencies: 19.7 gives 11 and 21900 gives 254.
std::optional<int> FreqTextToCrossoverCode(std::string_view text) {
  const auto hz = TextToNumber(text);
  if (!hz) return std::nullopt;
  if (*hz > Highest()) return kFrequencyCodeLast;
  if (*hz < Lowest()) return kFrequencyCodeFirst;
  return NearestEqFreqCode(*hz);
}

}  // namespace z9k::codec
