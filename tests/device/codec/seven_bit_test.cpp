/*
 * Checks the splitting of codes into seven-bit groups for the wire and the joining of received
 * groups. Gains use two groups, delays three, and frequencies a halved code with a flag for odd
 * ones.
 */
#include "device/codec/seven_bit.h"

#include <gtest/gtest.h>

namespace z9k::codec {
namespace {

// 2 and 0xF7 give 2 * 128 + 0x77 = 375. The high byte keeps its top bit, so 0xFF, 0xFF reaches
// 32767.
TEST(JoinSevenBitPair, MasksOnlyTheLowByte) {
  const struct {
    int high, low, code;
  } rows[] = {{64, 0, 8192},      {2, 0xF7, 375},      {0x40, 0x85, 8197},
              {0x3C, 0x70, 7792}, {0xFF, 0xFF, 32767}, {0, 0, 0}};
  for (const auto& row : rows) {
    EXPECT_EQ(joinSevenBitPair(row.high, row.low), row.code) << row.high << ", " << row.low;
  }
}

// The flag is compared as a whole byte: 73 with 0x40 gives 147, but 0xC0 contains that bit and
// still gives 146.
TEST(JoinFrequencyCode, AddsTheOddBitOnlyForFlag0x40) {
  const struct {
    int high, flag, code;
  } rows[] = {{73, 0x40, 147}, {73, 0, 146},  {73, 1, 146},
              {73, 0xC0, 146}, {5, 0x40, 11}, {127, 0x40, 255}};
  for (const auto& row : rows) {
    EXPECT_EQ(joinFrequencyCode(row.high, row.flag), row.code) << row.high << ", " << row.flag;
  }
}

TEST(JoinDelayGroups, MasksTheLowerTwoGroups) {
  // 2 * 16384 + 119 * 128 + 0 = 48000.
  EXPECT_EQ(joinDelayGroups(0x02, 0x77, 0x00), 48000);
  EXPECT_EQ(joinDelayGroups(0x02, 0xF7, 0x80), 48000);
  EXPECT_EQ(joinDelayGroups(0xFF, 0xFF, 0xFF), 4194303);
}

// What the frame builders split, the image decoder must join back, over every value
// the model holds.
TEST(SevenBitGroups, SplitAndJoinRoundTripOverTheModelRanges) {
  for (int code = 7792; code <= 8342; ++code) {
    const auto [high, low] = splitSevenBitPair(code);
    EXPECT_LT(low, 0x80);
    EXPECT_EQ(joinSevenBitPair(high, low), code);
  }
  for (int samples = 0; samples <= 48000; ++samples) {
    const auto [high, mid, low] = splitDelayGroups(samples);
    // A top bit in any of the three groups would show in their union.
    EXPECT_LT(high | mid | low, 0x80);
    EXPECT_EQ(joinDelayGroups(high, mid, low), samples);
  }
  for (int code = 10; code <= 255; ++code) {
    const auto [high, flag] = splitFrequencyCode(code);
    EXPECT_EQ(flag, code % 2 == 1 ? 0x40 : 0);
    EXPECT_EQ(joinFrequencyCode(high, flag), code);
  }
}

}  // namespace
}  // namespace z9k::codec
