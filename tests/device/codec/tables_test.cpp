#include "device/codec/tables.h"

#include <gtest/gtest.h>

#include <string>

#include "device/codec/number_text.h"

namespace z9k::codec {
namespace {

// Every entry must be the double nearest its one-decimal value, which the correctly
// rounded parse of that text gives; a running sum would miss hundreds of them.
TEST(kGainTable, HoldsTheDoubleNearestEachTenth) {
  for (int i = 0; i < kGainTableSize; ++i) {
    const int tenths = i - 400;
    const std::string text = (tenths < 0 ? "-" : "") + std::to_string(std::abs(tenths) / 10) + "." +
                             std::to_string(std::abs(tenths) % 10);
    EXPECT_EQ(kGainTable[i], *textToNumber(text)) << "entry " << i;
  }
  EXPECT_EQ(kGainTable[kChannelGainCodeMin - kGainCodeFirst], -40.0);
  EXPECT_EQ(kGainTable[kChannelGainCodeMax - kGainCodeFirst], 12.0);
  EXPECT_EQ(kGainTable[kEqGainCodeMin - kGainCodeFirst], -30.0);
  EXPECT_EQ(kGainTable[kEqGainCodeMax - kGainCodeFirst], 15.0);
  EXPECT_EQ(kGainTable[8192 - kGainCodeFirst], 0.0);
}

// The start values of the EQ bands name these codes and frequencies, and the steps
// 172, 179, 182 at codes 86..88 are the device's own.
TEST(kFrequencyTable, MatchesTheCodesNamedElsewhere) {
  const struct {
    int code;
    double hz;
  } rows[] = {{10, 1.0},    {11, 19.7},    {44, 51.1},     {68, 102.0},
              {86, 172.0},  {87, 179.0},   {88, 182.0},    {91, 198.0},
              {123, 500.0}, {147, 1000.0}, {254, 21900.0}, {255, 60000.0}};
  for (const auto& row : rows) {
    EXPECT_EQ(kFrequencyTable[row.code - kFrequencyCodeFirst], row.hz) << "code " << row.code;
  }
}

TEST(QTables, MatchTheIndexesNamedElsewhere) {
  EXPECT_EQ(kQTable[0], 92.302);
  EXPECT_EQ(kQTable[4], 58.172);
  EXPECT_EQ(kQTable[kQIndexMax], 0.267);
  EXPECT_EQ(kBandwidthTable[0], 0.016);
  EXPECT_EQ(kBandwidthTable[42], 0.5);
  EXPECT_EQ(kBandwidthTable[kQIndexMax], 4.0);
}

TEST(kNibbleBits, SpellsEachDigitInFourBits) {
  for (int d = 0; d < 16; ++d) {
    int value = 0;
    for (char c : kNibbleBits[d]) value = value * 2 + (c == '1' ? 1 : 0);
    EXPECT_EQ(kNibbleBits[d].size(), 4u);
    EXPECT_EQ(value, d);
  }
}

}  // namespace
}  // namespace z9k::codec
