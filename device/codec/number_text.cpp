#include "device/codec/number_text.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace z9k::codec {
namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view digitRun(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  while (pos < text.size() && isDigit(text[pos])) ++pos;
  return text.substr(start, pos - start);
}

// Decimal exponent of the leading non-zero digit. Only its sign is used, to tell an
// overflow from an underflow, so the exponent saturates instead of overflowing.
std::int64_t leadingExponent(std::string_view whole, std::string_view fraction,
                             std::string_view exponentDigits, bool exponentNegative) {
  std::int64_t exponent = 0;
  for (char c : exponentDigits) {
    exponent = std::min<std::int64_t>(exponent * 10 + (c - '0'), 1'000'000'000'000);
  }
  if (exponentNegative) exponent = -exponent;
  const std::size_t firstWhole = whole.find_first_not_of('0');
  if (firstWhole != std::string_view::npos) {
    return exponent + static_cast<std::int64_t>(whole.size() - firstWhole) - 1;
  }
  const std::size_t firstFraction = fraction.find_first_not_of('0');
  if (firstFraction == std::string_view::npos) return exponent;  // zero never overflows
  return exponent - static_cast<std::int64_t>(firstFraction) - 1;
}

// Adds one in the last place of a run of decimal digits with or without a point.
void addOneInLastPlace(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] == '.') continue;
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

}  // namespace

std::optional<double> textToNumber(std::string_view text) {
  std::size_t pos = 0;
  auto skipBlanks = [&] {
    while (pos < text.size() && text[pos] == ' ') ++pos;
  };
  skipBlanks();
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  const std::string_view whole = digitRun(text, pos);
  bool point = false;
  std::string_view fraction;
  if (pos < text.size() && text[pos] == '.') {
    point = true;
    ++pos;
    fraction = digitRun(text, pos);
  }
  if (whole.empty() && !point) return std::nullopt;
  bool exponentNegative = false;
  std::string_view exponentDigits;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
      exponentNegative = text[pos++] == '-';
    }
    exponentDigits = digitRun(text, pos);
  }
  skipBlanks();
  if (pos != text.size()) return std::nullopt;

  // from_chars is locale-free but takes no '+', no lone '.' and no empty exponent, so it
  // reads a rebuilt text.
  std::string clean;
  clean.reserve(text.size() + 2);
  if (negative) clean += '-';
  clean += whole.empty() ? std::string_view("0") : whole;
  if (!fraction.empty()) {
    clean += '.';
    clean += fraction;
  }
  if (!exponentDigits.empty()) {
    clean += exponentNegative ? "e-" : "e";
    clean += exponentDigits;
  }
  double value = 0.0;
  const auto [end, error] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  if (error == std::errc::result_out_of_range) {
    if (leadingExponent(whole, fraction, exponentDigits, exponentNegative) >= 0) {
      return std::nullopt;
    }
    return negative ? -0.0 : 0.0;
  }
  if (error != std::errc() || end != clean.data() + clean.size()) return std::nullopt;
  return value;
}

std::string formatDecimals(double value, int decimals) {
  assert(decimals >= 0);
  if (!std::isfinite(value)) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
  }
  // Enough digits to show the double exactly: it is an integer times 2^(exponent - 53),
  // which has at most 53 - exponent decimals. Then the cut below rounds exactly.
  int exponent = 0;
  std::frexp(value, &exponent);
  const int precision = std::max(decimals + 1, 53 - exponent);
  std::string digits(320 + static_cast<std::size_t>(precision), '\0');
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), std::fabs(value),
                                    std::chars_format::fixed, precision);
  digits.resize(static_cast<std::size_t>(result.ptr - digits.data()));

  // The digits are exact, so the first one dropped tells whether the rest is at least
  // half a unit of the last one kept.
  const std::size_t kept = digits.find('.') + 1 + static_cast<std::size_t>(decimals);
  const bool roundUp = digits[kept] >= '5';
  digits.resize(decimals == 0 ? kept - 1 : kept);
  if (roundUp) addOneInLastPlace(digits);
  const bool zero = digits.find_first_not_of("0.") == std::string::npos;
  if (std::signbit(value) && !zero) digits.insert(digits.begin(), '-');
  return digits;
}

std::string_view dropLastChars(std::string_view text, int n) {
  std::size_t end = text.size();
  for (int i = 0; i < n && end > 0; ++i) {
    --end;
    // Step over UTF-8 continuation bytes to the start of the character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  }
  return text.substr(0, end);
}

}  // namespace z9k::codec
