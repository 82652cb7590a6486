/*
 * Steps equalizer bands through the up and down buttons beside their frequency, gain and Q fields,
 * and checks what a step changes: the device code, the field's text, the current band, the queued
 * frame and the drawing. Starting codes are written straight into the settings, and a pair is then
 * worked either as a user would or by running its handler. The last two tests depend on sequence:
 * one follows the snapshot text that decides whether leaving a field applies it, the other runs
 * the message pump for exact times while a button is held.
 */
#include "ui/filters/band_spins.h"

#include <gtest/gtest.h>

#include "tests/ui/filters/filter_controls_fixture.h"
#include "ui/filters/band_handles.h"
#include "ui/shared/graph.h"

namespace z9k {
namespace {

using BandSpinsTest = test::FilterControlsFixture;

// Returns a reference into the settings, so the same call can write a starting code and read the
// result.
int& codeOf(DeviceSettings& s, BandField f, int b) {
  auto& codes = f == BandField::Freq   ? s.eqFreqCode
                : f == BandField::Gain ? s.eqGainCode
                                       : s.eqQIndex;
  return codes[std::size_t(b)];
}

// No time runs between press and release, so the hold repeat, which starts at 400 ms, adds nothing
// and the pair steps once.
void click(SpinButtons& pair, bool upper) {
  pair.userSpinPress(upper ? SpinHalf::Upper : SpinHalf::Lower);
  pair.userSpinRelease(true);
}

// The pair's handler as its event runs it, also on a page the user cannot reach.
void fire(SpinButtons& pair, bool upper) {
  runHandler(upper ? pair.onUpRightClick : pair.onDownLeftClick, &pair);
}

TEST_F(BandSpinsTest, OneStepPerClickAndNothingPastTheEnds) {
  struct Case {
    BandField field;
    int from;
    bool up;
    int to;
    const char* shown;
  };
  // Gain codes count tenths of a dB from 8192, so 8342 is (8342 - 8192) / 10 = 15.0. Q runs
  // backwards: up lowers the index, 4 to 3, and shows a larger value, so index 0 is the upper end.
  const Case cases[] = {
      {BandField::Freq, 11, false, 11, "19.7"},     {BandField::Freq, 11, true, 12, "20.3"},
      {BandField::Freq, 254, true, 254, "21900.0"}, {BandField::Gain, 7892, false, 7892, "-30.0"},
      {BandField::Gain, 8342, true, 8342, "15.0"},  {BandField::Gain, 8192, false, 8191, "-0.1"},
      {BandField::Q, 0, true, 0, "92.302"},         {BandField::Q, 78, false, 78, "0.267"},
      {BandField::Q, 4, false, 5, "51.839"},        {BandField::Q, 4, true, 3, "65.280"},
  };
  openPort();
  for (int b : {0, 71}) {  // band 71's page is hidden; its pairs work all the same
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << b << " " << c.shown << (c.up ? " up" : " down"));
      codeOf(settings(), c.field, b) = c.from;
      Edit& e = bands().eqBandAt(b).field(c.field);
      // Stale text proves that the field is rewritten even at an end, where the code stays put.
      e.setText("typed, not applied");
      clearPending();
      display().currentBand = 0;
      fire(bands().eqBandAt(b).spin(c.field), c.up);
      EXPECT_EQ(codeOf(settings(), c.field, b), c.to);
      EXPECT_EQ(e.text(), c.shown);
      EXPECT_EQ(display().currentBand, b);
      EXPECT_EQ(pending(eqBandSlot(b)), c.from != c.to);
    }
  }
}

TEST_F(BandSpinsTest, AStepRedrawsTheHandleAndCurve) {
  showChannel(4);
  settings().eqGainCode[24] = 8312;  // +12.0 dB, not yet drawn
  click(bands().eqBandAt(24).gainSpin, true);
  // The step starts from the code, not from the old drawing: 8312 becomes 8313, which is +12.1 dB.
  EXPECT_EQ(display().bandHandles[24].y, gainDbToGraphY(12.1, graphs().geometry()));
  const Point h = display().bandHandles[24];
  EXPECT_EQ(eq(4).pixel(h.x, h.y), kBandColors[0]);
  EXPECT_NE(eq(4).pixel(h.x, 108), kBandColors[0]);
}

TEST_F(BandSpinsTest, TheFocusedFieldKeepsFocusAndSnapshotSoLeavingAppliesOnceMore) {
  openPort();
  showChannel(0);
  Edit& e = bands().eqBandAt(0).frequency;
  e.userClick();
  ASSERT_EQ(display().editTextSnapshot, "19.7");
  click(bands().eqBandAt(0).frequencySpin, true);
  EXPECT_TRUE(e.focused());
  EXPECT_EQ(display().editTextSnapshot, "19.7");
  EXPECT_FALSE(display().snapshotArmed);
  clearPending();
  leave();  // "20.3" differs from the snapshot: applied again, same code
  EXPECT_EQ(settings().eqFreqCode[0], 12);
  EXPECT_TRUE(pending(eqBandSlot(0)));

  // Spinning up and down again returns to the applied text: no frame.
  e.userClick();
  click(bands().eqBandAt(0).frequencySpin, true);
  click(bands().eqBandAt(0).frequencySpin, false);
  clearPending();
  leave();
  EXPECT_TRUE(nothingPending());
}

TEST_F(BandSpinsTest, HoldingStepsAfter400AndEvery100msAndOnceMoreOnRelease) {
  showChannel(1);
  settings().eqGainCode[6] = 8339;
  SpinButtons& pair = bands().eqBandAt(6).gainSpin;
  pair.userSpinPress(SpinHalf::Upper);
  vt.pump.runFor(399);
  EXPECT_EQ(settings().eqGainCode[6], 8339);
  vt.pump.runFor(1);
  EXPECT_EQ(settings().eqGainCode[6], 8340);
  // The steps at 500 and 600 ms give 8341 and 8342; the one at 700 ms finds the range used up.
  vt.pump.runFor(300);  // two more, then the end of the range
  EXPECT_EQ(settings().eqGainCode[6], 8342);
  bands().eqBandAt(6).gain.setText("x");
  pair.userSpinRelease(true);  // only rewrites the field now
  EXPECT_EQ(settings().eqGainCode[6], 8342);
  EXPECT_EQ(bands().eqBandAt(6).gain.text(), "15.0");
}

}  // namespace
}  // namespace z9k
