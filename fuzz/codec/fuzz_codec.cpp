// Fuzzes the number text every field reads and the hex text of received bytes and
// program files, checking what the callers rely on.
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>

#include "device/codec/binary_text.h"
#include "device/codec/frequency.h"
#include "device/codec/gain.h"
#include "device/codec/hex_text.h"
#include "device/codec/number_text.h"
#include "device/codec/q.h"
#include "device/codec/tables.h"

namespace {

using namespace z9k::codec;

// Aborts in every build, unlike assert under NDEBUG, and the fuzzer records the abort as a crash
// on that input.
void check(bool ok) {
  if (!ok) std::abort();
}

// The grammar written another way, with the C library's reader (the fuzzer never
// changes the locale) for the value. Short texts only: the regex engine recurses.
void checkAgainstOracle(const std::string& text, const std::optional<double>& value) {
  // A lone "." and an exponent without digits both match; strtod reads "." as 0 and "1e" as 1.
  // "inf", "nan" and hex forms, which strtod would take, are ruled out here first.
  static const std::regex kGrammar(R"( *[+-]?([0-9]+\.?[0-9]*|\.[0-9]*)([eE][+-]?[0-9]*)? *)");
  const bool matches = std::regex_match(text, kGrammar);
  if (!matches) {
    check(!value);
    return;
  }
  // strtod sets errno on a range error but never clears it, so an old ERANGE would be mistaken for
  // this text's.
  errno = 0;
  const double expected = std::strtod(text.c_str(), nullptr);
  const bool outOfRange = errno == ERANGE;
  // Text that fits the grammar may be refused only for overflow, as with "1e999".
  if (!value) {
    check(outOfRange && std::isinf(expected));
    return;
  }
  // On underflow the reader may give either strtod's tiny result or plain zero.
  check(*value == expected || (outOfRange && *value == 0.0));
}

void checkNumber(const std::string& text) {
  const auto value = textToNumber(text);
  if (text.size() <= 64) checkAgainstOracle(text, value);
  if (!value) {
    check(!channelGainTextToCode(text) && !eqGainTextToCode(text) && !freqTextToEqCode(text) &&
          !freqTextToCrossoverCode(text) && !qTextToIndex(text));
    return;
  }
  check(std::isfinite(*value));

  // What the formatter writes reads back as the same text, within half a last decimal.
  for (int decimals = 1; decimals <= 3; ++decimals) {
    const std::string shown = formatDecimals(*value, decimals);
    const auto again = textToNumber(shown);
    check(again.has_value());
    // With two decimals the rounding may move the value by 0.005; the relative term covers the
    // spacing of doubles, which outgrows that for large values.
    check(std::fabs(*again - *value) <=
          0.5 * std::pow(10.0, -decimals) + std::fabs(*value) * 1e-15);
    check(formatDecimals(*again, decimals) == shown);
  }

  // Every field ends up on a code in its range whose canonical text keeps that code.
  const int channelGain = *channelGainTextToCode(text);
  check(channelGain >= kChannelGainCodeMin && channelGain <= kChannelGainCodeMax);
  // The table's first entry belongs to kGainCodeFirst, hence the subtraction.
  check(channelGainTextToCode(formatDecimals(kGainTable[channelGain - kGainCodeFirst], 1)) ==
        channelGain);
  const int eqGain = *eqGainTextToCode(text);
  check(eqGain >= kEqGainCodeMin && eqGain <= kEqGainCodeMax);
  check(eqGainTextToCode(formatDecimals(kGainTable[eqGain - kGainCodeFirst], 1)) == eqGain);
  const int eqFreq = *freqTextToEqCode(text);
  check(eqFreq >= kEqFreqCodeMin && eqFreq <= kEqFreqCodeMax);
  check(freqTextToEqCode(formatDecimals(kFrequencyTable[eqFreq - kFrequencyCodeFirst], 1)) ==
        eqFreq);
  const int crossover = *freqTextToCrossoverCode(text);
  check(crossover >= kFrequencyCodeFirst && crossover <= kFrequencyCodeLast);
  const int q = *qTextToIndex(text);
  check(q >= 0 && q <= kQIndexMax);
  check(qTextToIndex(formatDecimals(kQTable[q], 3)) == q);
}

// True for empty text as well, so callers that need a digit test for that themselves.
bool allHex(std::string_view text) {
  return text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

void checkHex(const std::string& text) {
  const auto value = hexToInt(text);
  if (!text.empty() && allHex(text)) {
    const std::size_t first = text.find_first_not_of('0');
    const std::size_t digits = first == std::string::npos ? 0 : text.size() - first;
    // Leading zeros don't count, and the rest must fit a positive 32-bit int: "7FFFFFFF" is read,
    // "80000000" is not.
    check(value.has_value() == (digits < 8 || (digits == 8 && text[first] <= '7')));
  } else {
    check(!value);
  }
  if (value) {
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, *value, 16).ptr;
    check(hexToInt(std::string_view(buffer, static_cast<std::size_t>(end - buffer))) == value);
  }

  const auto bits = hexTextToBinaryText(text, "x");
  // Empty text is accepted here, giving just the suffix, though hexToInt refuses it.
  check(bits.has_value() == allHex(text));
  if (bits) {
    // Four binary digits for each hex digit, then the suffix: "A5" becomes "10100101x", nine
    // characters.
    check(bits->size() == 4 * text.size() + 1 && bits->back() == 'x');
    check(bits->find_first_not_of("01", 0) == bits->size() - 1);
    if (value)
      check(binaryTextToNumber(std::string_view(*bits).substr(0, bits->size() - 1)) == *value);
  }
  if (value) {
    const std::string binary = numberToBinaryText(*value);
    check(binary.back() == ' ');
    check(binaryTextToNumber(std::string_view(binary).substr(0, binary.size() - 1)) == *value);
    // The trailing space counts as a zero digit and doubles the result: "101 " reads as 10, not 5.
    // Multiplying by 2.0 keeps large values from overflowing int.
    check(binaryTextToNumber(binary) == 2.0 * *value);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  checkNumber(text);
  checkHex(text);
  return 0;
}
