/*
 * Switches equalizer bands off and on through their bypass boxes and follows the effect into the
 * channel's enable mask, the drawn sum line and the frame that carries the masks. Each channel has
 * six bands and a mask of six bits, 63 when all are enabled, and a checked box clears its band's
 * bit. The curve is probed by looking for red on row 108, the 0 dB row.
 */
#include <gtest/gtest.h>

#include "tests/ui/filters/filter_controls_fixture.h"

namespace z9k {
namespace {

using BypassBoxesTest = test::FilterControlsFixture;

bool redAt(const Bitmap& g, int x, int y) {
  return g.pixel(x, y) == colors::kRed;
}

TEST_F(BypassBoxesTest, ABypassedBandLeavesTheCurveAndTheMaskTravels) {
  setBand(8, 147, 12.0, 0, 42);  // In B row 3: +12 dB at 1 kHz, half an octave
  openPort();
  showChannel(1);
  // Column 580 lies beside the 1 kHz handle at 561, so the handle's square can't hide the line,
  // yet the peak still lifts it off row 108.
  ASSERT_FALSE(redAt(eq(1), 580, 108));
  CheckBox& box = bands().eqBand(1, 2).bypass;  // In B, row 3
  box.userClick();
  // Row 3 is bit 2, so the mask is 63 - 4 = 59. The current band becomes 6, the channel's first,
  // not the clicked band 8.
  EXPECT_EQ(settings().bandEnableMask[1], 59);
  EXPECT_EQ(display().currentBand, 6);
  EXPECT_TRUE(redAt(eq(1), 580, 108));
  ASSERT_TRUE(pending(kBandEnableSlot));
  const Bytes& f = frame(kBandEnableSlot);
  ASSERT_EQ(f.size(), 20u);
  EXPECT_EQ(f[6], 0x18);
  // The masks follow one another by channel: byte 7 is channel 0, still full, and byte 8 is
  // channel 1.
  EXPECT_EQ(f[7], 63);
  EXPECT_EQ(f[8], 59);

  box.userClick();
  EXPECT_EQ(settings().bandEnableMask[1], 63);
  EXPECT_EQ(frame(kBandEnableSlot)[8], 63);
  EXPECT_FALSE(redAt(eq(1), 580, 108));
  // The band itself is untouched.
  EXPECT_EQ(settings().eqFreqCode[8], 147);
  EXPECT_EQ(settings().eqGainCode[8], 8312);
  EXPECT_EQ(settings().eqQIndex[8], 42);
  EXPECT_EQ(bands().eqBandAt(8).gain.text(), "0.0");  // set from code, not by a field
}

TEST_F(BypassBoxesTest, AllSixOffLeaveAnInputFlatAndAnOutputItsCrossovers) {
  for (int b : {0, 24}) setBand(b, 147, 12.0, 0, 42);
  setCrossover(1, 147, 0);  // Out 1 low-pass at 1 kHz
  for (int b = 0; b < 6; ++b) bands().eqBandAt(b).bypass.setChecked(true);
  for (int b = 24; b < 30; ++b) bands().eqBandAt(b).bypass.setChecked(true);
  EXPECT_EQ(settings().bandEnableMask[0], 0);
  EXPECT_EQ(settings().bandEnableMask[4], 0);
  for (int x : {200, 580, 800}) EXPECT_TRUE(redAt(eq(0), x, 108)) << x;
  EXPECT_TRUE(redAt(eq(4), 200, 108));
  EXPECT_FALSE(redAt(eq(4), 800, 108));  // the low-pass falls away
}

TEST_F(BypassBoxesTest, CodeSettingTheShownStateRunsNothing) {
  openPort();
  bands().eqBandAt(30).bypass.setChecked(false);
  EXPECT_TRUE(nothingPending());
  EXPECT_EQ(settings().bandEnableMask[5], 63);
  bands().eqBandAt(70).bypass.setChecked(true);  // Out 8, hidden: runs like any other
  // Band 70 is 6 * 11 + 4, so bit 4 of channel 11 goes, worth 16.
  EXPECT_EQ(settings().bandEnableMask[11], 63 - 16);
  EXPECT_TRUE(pending(kBandEnableSlot));
}

TEST_F(BypassBoxesTest, WithThePortClosedTheMaskChangesAndNothingIsQueued) {
  bands().eqBandAt(24).bypass.setChecked(true);
  EXPECT_EQ(settings().bandEnableMask[4], 62);
  EXPECT_TRUE(nothingPending());
  EXPECT_TRUE(frame(kBandEnableSlot).empty());
}

}  // namespace
}  // namespace z9k
