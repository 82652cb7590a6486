/*
 * Pins the conversions between delay samples, milliseconds, metres and feet, and the reading of
 * delay text, at 48 samples to the millisecond.
 */
#include "device/codec/delay.h"

#include <gtest/gtest.h>

#include <optional>

#include "device/codec/number_text.h"

namespace z9k::codec {
namespace {

// 0.01 ms is 0.48 samples and gives 0, while 0.02 ms is 0.96 and gives 1.
TEST(MsToDelaySamples, RoundsHalfASampleUp) {
  const struct {
    double ms;
    int samples;
  } rows[] = {{0.0, 0},  {0.01, 0}, {0.02, 1},       {0.03125, 2},  // exactly 1.5 samples
              {0.5, 24}, {1.0, 48}, {1000.0, 48000}, {20.83, 1000}};
  for (const auto& row : rows) EXPECT_EQ(msToDelaySamples(row.ms), row.samples) << row.ms;
}

// 1000 ms stands for about 344.42 m, so 1 m is about 2.903 ms or 139.4 samples, which round to
// 139.
TEST(DistanceToDelaySamples, GoesThroughMilliseconds) {
  EXPECT_EQ(metresToDelaySamples(1.0), 139);
  EXPECT_EQ(feetToDelaySamples(1.0), 42);
  EXPECT_EQ(metresToDelaySamples(0.0), 0);
}

// The unit argument decides, not the text: "1.00 Mt" read as milliseconds gives 48. "12.345" is
// cut to "12.", hence 12 ms or 576 samples.
TEST(DelayTextToSamples, ReadsTheNumberBeforeTheUnitInTheGivenUnit) {
  const struct {
    const char* text;
    DelayUnit unit;
    std::optional<int> samples;
  } rows[] = {{"1.00 mS", DelayUnit::Milliseconds, 48},
              {"1.00 Mt", DelayUnit::Metres, 139},
              {"1.00 Ft", DelayUnit::Feet, 42},
              {"1.00 Mt", DelayUnit::Milliseconds, 48},
              {". mS", DelayUnit::Milliseconds, 0},
              {"12.345", DelayUnit::Milliseconds, 576},  // three characters go, whatever they are
              {" mS", DelayUnit::Milliseconds, std::nullopt}};
  for (const auto& row : rows) {
    EXPECT_EQ(delayTextToSamples(row.text, row.unit), row.samples) << row.text;
  }
}

// 47 samples are 0.979 ms and must show 0.97, where rounding would give 0.98.
TEST(DelaySamplesToMs, CutsDownToWholeHundredths) {
  const struct {
    int samples;
    double ms;
  } rows[] = {{0, 0.0}, {1, 0.02}, {25, 0.52}, {47, 0.97}, {48, 1.0}, {48000, 1000.0}};
  for (const auto& row : rows) EXPECT_EQ(delaySamplesToMs(row.samples), row.ms) << row.samples;
}

TEST(DelaySamplesToDistance, ShowsMetresAndFeetOfTheMilliseconds) {
  EXPECT_EQ(formatDecimals(delaySamplesToMetres(48000), 2), "344.42");
  EXPECT_EQ(formatDecimals(delaySamplesToFeet(48000), 2), "1130.05");
  EXPECT_EQ(delaySamplesToMetres(0), 0.0);
  EXPECT_NEAR(delaySamplesToMetres(48000), 344.4237, 1e-4);
  EXPECT_NEAR(delaySamplesToFeet(48000), 1130.0544, 1e-4);
}

}  // namespace
}  // namespace z9k::codec
