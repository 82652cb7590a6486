/*
 * Turns stored codes into field texts by table lookup, clamping first so an out-of-range code
 * shows the nearest end of its table.
 */
#include "ui/filters/code_texts.h"

#include <algorithm>

#include "device/codec/number_text.h"
#include "device/codec/tables.h"

namespace z9k {

namespace {
double frequency(int code) {
  // Code 10 reads entry 0 and code 255 entry 245.
  const int c = std::clamp(code, codec::kFrequencyCodeFirst, codec::kFrequencyCodeLast);
  return codec::kFrequencyTable[std::size_t(c - codec::kFrequencyCodeFirst)];
}
}  // namespace

std::string eqFreqText(int code) {
  return codec::formatDecimals(frequency(code), 1);
}

std::string eqGainText(int code) {
  const int c =
      std::clamp(code, codec::kGainCodeFirst, codec::kGainCodeFirst + codec::kGainTableSize - 1);
  return codec::formatDecimals(codec::kGainTable[std::size_t(c - codec::kGainCodeFirst)], 1);
}

std::string qText(int index) {
  return codec::formatDecimals(codec::kQTable[std::size_t(std::clamp(index, 0, codec::kQIndexMax))],
                               3);
}

// The ends are tested before the lookup, so codes beyond them get the limit texts too.
std::string crossoverText(int code) {
  if (code <= codec::kFrequencyCodeFirst) return "<19.7";
  if (code >= codec::kFrequencyCodeLast) return ">21900";
  return eqFreqText(code);
}

}  // namespace z9k
