/*
 * Both functions take their bit from the same helper and work on unsigned values, so bit 31 is
 * handled like the others.
 */
#include "device/codec/mask_bits.h"

namespace z9k::codec {
namespace {

std::uint32_t bitOf(std::uint8_t low, int high) {
  // Low 5 and high 8 give 1 << 3 = 8; a difference of -1 wraps to bit 31.
  return std::uint32_t{1} << (static_cast<std::uint32_t>(high - low) & 31u);
}

}  // namespace

int setMaskBit(int value, std::uint8_t low, int high, std::uint8_t mode) {
  const auto bits = static_cast<std::uint32_t>(value);
  switch (mode) {
    case 0:
      return static_cast<int>(bits & ~bitOf(low, high));
    case 1:
      return static_cast<int>(bits | bitOf(low, high));
    default:
      return 0;
  }
}

int getMaskBit(int value, std::uint8_t low, int high) {
  return (static_cast<std::uint32_t>(value) & bitOf(low, high)) != 0 ? 1 : 0;
}

}  // namespace z9k::codec
