/*
 * Checks that setStartValues() gives the start layout even after fields were changed.
 */
#include "ui/shared/display_state.h"

#include <gtest/gtest.h>

namespace z9k {
namespace {

TEST(DisplayState, StartValues) {
  DisplayState d;
  d.currentBand = 40;  // leftovers that the reset must clear
  d.graphLeftMargin = 7;
  d.setStartValues();

  EXPECT_TRUE(d.snapshotArmed);
  EXPECT_EQ(d.currentBand, 0);
  const int handleX[6] = {122, 227, 304, 380, 485, 560};
  // The six columns repeat through b % 6, so index 6 would expect x 122 again; the row is 109
  // throughout.
  for (int b = 0; b < kBands; ++b) EXPECT_EQ(d.bandHandles[b], (Point{handleX[b % 6], 109})) << b;
  for (int ch = 1; ch <= kChannels; ++ch) {
    EXPECT_EQ(d.faderKnobs[ch], (Point{24, 16}));
    EXPECT_EQ(d.delayKnobs[ch], (Point{4, 8}));
  }
  EXPECT_EQ(d.graphWidth, 948);
  EXPECT_EQ(d.graphHeight, 315);
  EXPECT_EQ(d.graphLeftMargin, 0);
}

}  // namespace
}  // namespace z9k
