/*
 * Reads the digits from the left, sixteen times the value so far plus the next, and gives up at
 * the first bad character or overflow.
 */
#include "device/codec/hex_text.h"

#include <limits>

namespace z9k::codec {
namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::optional<int> hexToInt(std::string_view text) {
  if (text.empty()) return std::nullopt;
  long long value = 0;
  for (char c : text) {
    const int digit = hexDigit(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + digit;
    // Checked after each digit, so the long long cannot overflow however long the text; leading
    // zeros do no harm.
    if (value > std::numeric_limits<int>::max()) return std::nullopt;
  }
  return static_cast<int>(value);
}

}  // namespace z9k::codec
