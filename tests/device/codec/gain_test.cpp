/*
 * Checks how gain text becomes codes in tenths of a dB around 8192, so that a code is 8192 plus
 * ten times the dB value. The channel and EQ readers differ in their range; the exact reader takes
 * text that ends in its unit.
 */
#include "device/codec/gain.h"

#include <gtest/gtest.h>

#include <optional>

#include "device/codec/number_text.h"
#include "device/codec/tables.h"

namespace z9k::codec {
namespace {

struct Row {
  const char* text;
  std::optional<int> code;
};

// Channel gains stop at -40 and 12 dB, codes 7792 and 8312. -6.06 is nearer to -6.1 than to -6.0,
// so it gives 8192 - 61 = 8131.
TEST(ChannelGainTextToCode, ClampsThenTakesTheNearestCode) {
  const Row rows[] = {{"12.04", 8312},
                      {"12", 8312},
                      {"-45", 7792},
                      {"-40", 7792},
                      {"0", 8192},
                      {"-6.02", 8132},
                      {"-6.06", 8131},
                      {"5.", 8242},
                      {".", 8192},
                      // Exactly halfway between -6.1 and -6.0 in doubles: the lower code.
                      {"-6.05", 8131},
                      {"-", std::nullopt},
                      {"", std::nullopt},
                      {"6.0 dB", std::nullopt}};
  for (const auto& row : rows) EXPECT_EQ(channelGainTextToCode(row.text), row.code) << row.text;
}

// EQ gains run from -30 to 15 dB. An exponent mark with no digits is passed over: "1e" counts as 1
// and gives 8202.
TEST(EqGainTextToCode, ClampsThenTakesTheNearestCode) {
  const Row rows[] = {{"15.05", 8342},
                      {"15", 8342},
                      {"100", 8342},
                      {"-30.04", 7892},
                      {"-30", 7892},
                      {"0.06", 8193},
                      {"-3.14", 8161},
                      {"1e", 8202},
                      // Exactly halfway between -0.1 and 0.0: the lower code.
                      {"-0.05", 8191},
                      {"x", std::nullopt}};
  for (const auto& row : rows) EXPECT_EQ(eqGainTextToCode(row.text), row.code) << row.text;
}

// "-6.5" has no unit and gives no code here, though the channel reader takes such text.
TEST(GainTextToCodeExact, FindsTheFadersTableValues) {
  const Row rows[] = {{"12.0 dB", 8312}, {"0.0 dB", 8192},     {"-40.0 dB", 7792},
                      {"-1.2 dB", 8180}, {"-1.24 dB", 8180},  // no entry: the nearest code
                      {"20.0 dB", 8312}, {"dB", std::nullopt}, {"-6.5", std::nullopt}};
  for (const auto& row : rows) EXPECT_EQ(gainTextToCodeExact(row.text), row.code) << row.text;
}

// A field rewritten with its canonical text must keep its code.
TEST(GainTextToCode, RoundTripsEveryCodeThroughItsText) {
  for (int code = kChannelGainCodeMin; code <= kChannelGainCodeMax; ++code) {
    const std::string text = formatDecimals(kGainTable[code - kGainCodeFirst], 1);
    EXPECT_EQ(channelGainTextToCode(text), code) << text;
    EXPECT_EQ(gainTextToCodeExact(text + " dB"), code) << text;
  }
  // The EQ range needs its own loop: codes above 8312 lie past the channel range, and the channel
  // reader would clamp them to 8312.
  for (int code = kEqGainCodeMin; code <= kEqGainCodeMax; ++code) {
    const std::string text = formatDecimals(kGainTable[code - kGainCodeFirst], 1);
    EXPECT_EQ(eqGainTextToCode(text), code) << text;
  }
}

}  // namespace
}  // namespace z9k::codec
