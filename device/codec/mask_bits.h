// Single bits of the mute, polarity and band-enable masks, addressed as the pages do:
// bit (high - low), with high 8 and low 8 - bit.
#pragma once

#include <cstdint>

namespace z9k::codec {

// Mode 1 sets the bit, mode 0 clears it, any other mode gives 0. The bit number is
// taken modulo 32.
int SetMaskBit(int value, std::uint8_t low, int high, std::uint8_t mode);

// 0 or 1.
int GetMaskBit(int value, std::uint8_t low, int high);

}  // namespace z9k::codec
