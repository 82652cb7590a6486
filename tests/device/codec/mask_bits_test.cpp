/*
 * Checks writing and reading one bit of a mask. The bit's number is high minus low, taken modulo
 * 32, so numbers past either end wrap round instead of failing.
 */
#include "device/codec/mask_bits.h"

#include <gtest/gtest.h>

namespace z9k::codec {
namespace {

// With low 3 and high 8 the bit is 5, worth 32. Mode 1 sets it and mode 0 clears it, and a bit
// already in the wanted state stays.
TEST(SetMaskBit, SetsOrClearsBitHighMinusLow) {
  const struct {
    int value;
    int low, high, mode;
    int result;
  } rows[] = {
      {63, 8, 8, 0, 62},
      {0, 3, 8, 1, 32},
      {32, 3, 8, 1, 32},
      {31, 3, 8, 0, 31},
      {-1, 8, 8, 2, 0},
      {63, 8, 8, 255, 0},                          // other modes give 0
      {0, 8, 40, 1, 1},                            // bit 32 is bit 0
      {0, 9, 8, 1, static_cast<int>(0x80000000u)}  // bit -1 is bit 31
  };
  for (const auto& row : rows) {
    // The table keeps low and mode as int, since a std::uint8_t would print as a character in a
    // failure message.
    EXPECT_EQ(setMaskBit(row.value, static_cast<std::uint8_t>(row.low), row.high,
                         static_cast<std::uint8_t>(row.mode)),
              row.result)
        << row.value << " low " << row.low << " mode " << row.mode;
  }
}

TEST(GetMaskBit, ReadsBitHighMinusLow) {
  const struct {
    int value;
    int low, high;
    int bit;
  } rows[] = {{32, 3, 8, 1},
              {62, 8, 8, 0},
              {63, 8, 8, 1},
              {1, 8, 40, 1},
              {static_cast<int>(0x80000000u), 9, 8, 1},
              {0x7FFFFFFF, 9, 8, 0}};
  for (const auto& row : rows) {
    EXPECT_EQ(getMaskBit(row.value, static_cast<std::uint8_t>(row.low), row.high), row.bit)
        << row.value << " low " << row.low;
  }
}

}  // namespace
}  // namespace z9k::codec
