/*
 * Checks how frequency text becomes crossover and EQ codes, including the ends of each band and
 * text that holds no number.
 */
#include "device/codec/frequency.h"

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

// Codes 10 and 255 are the off ends, so 21900 still gives 254 while 21900.1 gives 255.
TEST(FreqTextToCrossoverCode, GivesTheOffEndsOnlyStrictlyOutsideTheBand) {
  const Row rows[] = {{"19.69", 10},
                      {"0", 10},
                      {"19.7", 11},
                      // 20 ties between 19.7 and 20.3 and rounds down.
                      {"20", 11},
                      {"150", 81},
                      {"1000", 147},
                      {"21900", 254},
                      {"21900.1", 255},
                      {"1e9", 255},
                      {"-", std::nullopt}};
  for (const auto& row : rows) EXPECT_EQ(freqTextToCrossoverCode(row.text), row.code) << row.text;
}

// There are no off codes here: 19.69 gives 11, not 10. 176 lies 4 from 172 (code 86) and 3 from
// 179 (code 87), so it gives 87.
TEST(FreqTextToEqCode, ClampsToTheBand) {
  const Row rows[] = {{"5", 11},    {"19.69", 11},  {"20", 11},     {"176", 87},
                      {"990", 147}, {"21899", 254}, {"30000", 254}, {"1..0", std::nullopt}};
  for (const auto& row : rows) EXPECT_EQ(freqTextToEqCode(row.text), row.code) << row.text;
}

TEST(FreqTextToCode, RoundTripsEveryBandCodeThroughItsText) {
  for (int code = kEqFreqCodeMin; code <= kEqFreqCodeMax; ++code) {
    // Fails if two neighbouring entries share a one-decimal text.
    const std::string text = formatDecimals(kFrequencyTable[code - kFrequencyCodeFirst], 1);
    EXPECT_EQ(freqTextToEqCode(text), code) << text;
    EXPECT_EQ(freqTextToCrossoverCode(text), code) << text;
  }
}

}  // namespace
}  // namespace z9k::codec
