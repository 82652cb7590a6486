/*
 * Pins both directions of the delay slider's mapping, 0 to 48000 samples over columns 16 to 224,
 * about 230.77 samples a column.
 */
#include "ui/shared/slider.h"

#include <gtest/gtest.h>

namespace z9k::codec {
namespace {

TEST(DelaySlider, MapsSamplesToColumnsAndBack) {
  const struct {
    int samples;
    int x;
  } toX[] = {{0, 16}, {230, 16}, {231, 17}, {24000, 120}, {47999, 223}, {48000, 224}};
  for (const auto& row : toX) EXPECT_EQ(delaySamplesToSliderX(row.samples), row.x) << row.samples;

  // Both directions round down, so column 17 gives 230 samples, which map back to column 16.
  const struct {
    int x;
    int samples;
  } toSamples[] = {{16, 0}, {17, 230}, {120, 24000}, {223, 47769}, {224, 48000}};
  for (const auto& row : toSamples) {
    EXPECT_EQ(sliderXToDelaySamples(row.x), row.samples) << "column " << row.x;
  }
}

}  // namespace
}  // namespace z9k::codec
