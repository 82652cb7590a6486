// Reading and changing one bit of the mute, polarity and band-enable masks. The
// pages name bit k by the pair (low 8 - k, high 8); the bit is their difference.
#pragma once

#include <cstdint>

namespace z9k::codec {

// Mode 1 sets the bit and mode 0 clears it; any other mode yields an empty mask, not
// the old one. Only the low five bits of high - low count, so no pair shifts too far.
int setMaskBit(int value, std::uint8_t low, int high, std::uint8_t mode);

// 0 or 1.
int getMaskBit(int value, std::uint8_t low, int high);

}  // namespace z9k::codec
