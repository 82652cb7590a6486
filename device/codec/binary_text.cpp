/*
 * Converts between numbers, hex digits and binary text in three independent functions that keep no
 * state.
 */
#include "device/codec/binary_text.h"

#include <cmath>
#include <cstdint>

#include "device/codec/hex_text.h"
#include "device/codec/tables.h"

namespace z9k::codec {

std::string numberToBinaryText(int n) {
  // Unsigned, so the shift brings in zeros and the loop ends for a negative n too.
  auto bits = static_cast<std::uint32_t>(n);
  std::string digits;
  // Runs once even for 0, which gives "0 ".
  do {
    digits.insert(digits.begin(), (bits & 1u) != 0 ? '1' : '0');
    bits >>= 1;
  } while (bits != 0);
  return digits + ' ';
}

double binaryTextToNumber(std::string_view text) {
  const auto length = static_cast<int>(text.size());
  double value = 0.0;
  for (int i = 0; i < length; ++i) {
    // Summing in a double allows places beyond int, such as 2^40 for 41 characters.
    if (text[i] == '1') value += std::ldexp(1.0, length - 1 - i);
  }
  return value;
}

std::optional<std::string> hexTextToBinaryText(std::string_view hex, std::string_view destination) {
  std::string bits;
  bits.reserve(hex.size() * 4 + destination.size());
  for (char c : hex) {
    const auto digit = hexToInt(std::string_view(&c, 1));
    if (!digit) return std::nullopt;
    bits += kNibbleBits[*digit];
  }
  bits += destination;
  return bits;
}

}  // namespace z9k::codec
