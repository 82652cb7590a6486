#include "ui/filters/band_drag.h"

#include <gtest/gtest.h>

#include "tests/ui/filters/filter_controls_fixture.h"
#include "ui/shared/graph.h"

namespace z9k {
namespace {

struct BandDragTest : test::FilterControlsFixture {
  void SetUp() override {
    FilterControlsFixture::SetUp();
    showChannel(4);  // Out 1: bands 24..29
  }
  Picture& graph() { return graphs().eqGraph(4); }
  void press(int x, int y, MouseButton button = MouseButton::Left) {
    graph().userMouseDown(button, LeftHeld, x, y);
  }
  void move(int x, int y, ShiftState held = LeftHeld) { graph().userMouseMove(held, x, y); }
  void release() { graph().userMouseUp(MouseButton::Left, 0, 0, 0); }
  Point handle(int b) { return display().bandHandles[std::size_t(b)]; }
  Edit& freq(int b) { return bands().eqBandAt(b).frequency; }
  Edit& gain(int b) { return bands().eqBandAt(b).gain; }
};

TEST_F(BandDragTest, APressOffEveryHandleOnlyTakesTheFocus) {
  Edit& e = gain(25);
  e.userClick();
  e.userKey('6');  // typed, not applied
  press(700, 250);
  EXPECT_EQ(window->form().focused(), &shell().pageControl);
  EXPECT_EQ(settings().eqGainCode[25], 8252);  // the exit applied it first
  EXPECT_FALSE(display().dragging);
  const auto codes = settings().eqFreqCode;
  move(300, 150);
  EXPECT_EQ(settings().eqFreqCode, codes);
}

TEST_F(BandDragTest, APressWithinSevenPixelsGrabsAndTheFirstMovePutsTheHandleUnderThePointer) {
  const Point h = handle(26);  // (304, 109) before any update
  press(h.x + 8, h.y);
  EXPECT_FALSE(display().dragging);
  press(h.x + 7, h.y - 7, MouseButton::Right);
  EXPECT_TRUE(display().dragging);
  EXPECT_EQ(display().currentBand, 26);
  move(500, 150, RightHeld);
  const GraphGeometry g = graphs().geometry();
  const int code = graphXToFreqCode(500, g);
  EXPECT_EQ(settings().eqFreqCode[26], code);
  EXPECT_EQ(settings().eqGainCode[26], graphYToEqGainCode(150, g));
  EXPECT_NEAR(handle(26).x, 500, 1);  // snapped to the code's own column
  EXPECT_EQ(freq(26).text(), test::eqFreqTextOf(code));
  EXPECT_EQ(gain(26).text(), "-6.8");
  EXPECT_EQ(settings().eqQIndex[26], 4);
  EXPECT_EQ(settings().eqBandType[26], 0);
}

TEST_F(BandDragTest, OverlappingHandlesGiveTheLowerBand) {
  setBand(25, 11, 0.0);  // onto band 24's handle at (120, 108)
  ASSERT_EQ(handle(25), handle(24));
  press(121, 109);
  EXPECT_EQ(display().currentBand, 24);
}

TEST_F(BandDragTest, EachAxisFollowsThePointerOnlyWithinItsRange) {
  struct Move {
    int x;
    int y;
    const char* freqShown;
    const char* gainShown;
    Point handle;
  };
  const Move moves[] = {
      {908, 108, "21900.0", "0.2", {908, 107}},  // the drag's own gain mapping
      {950, 18, "21900.0", "15.0", {908, 16}},   // x past the end keeps the frequency
      {97, 255, "19.7", "-24.1", {120, 256}},
  };
  press(handle(27).x, handle(27).y);
  for (const Move& m : moves) {
    SCOPED_TRACE(testing::Message() << m.x << "," << m.y);
    move(m.x, m.y);
    EXPECT_EQ(freq(27).text(), m.freqShown);
    EXPECT_EQ(gain(27).text(), m.gainShown);
    EXPECT_EQ(handle(27), m.handle);
  }
  // Below the graph the gain derives anew from the drawn row at every move,
  // sinking to the bottom of the range.
  for (int i = 0; i < 60; ++i) move(200 + i, 400);
  EXPECT_EQ(settings().eqGainCode[27], 7892);
  EXPECT_EQ(gain(27).text(), "-30.0");
}

TEST_F(BandDragTest, EveryMoveQueuesTheNewestFrameAndNothingWithThePortClosed) {
  press(handle(28).x, handle(28).y);
  move(600, 100);
  EXPECT_TRUE(nothingPending());
  EXPECT_NE(settings().eqFreqCode[28], 91);
  openPort();
  move(610, 120);
  ASSERT_TRUE(pending(eqBandSlot(28)));
  const Bytes& f = frame(eqBandSlot(28));
  const int code = settings().eqFreqCode[28];
  EXPECT_EQ(f.at(7), 28);
  EXPECT_EQ(f.at(8), code >> 1);
  EXPECT_EQ(f.at(9), code % 2 ? 0x40 : 0x00);
  // The remembered text of the field protocol is left alone.
  EXPECT_EQ(display().editTextSnapshot, "");
}

TEST_F(BandDragTest, TheDragEndsOnReleaseOrWhenTheButtonIsNoLongerHeld) {
  press(handle(29).x, handle(29).y);
  release();
  EXPECT_FALSE(display().dragging);
  release();  // nothing to end
  const int before = settings().eqFreqCode[29];
  move(300, 100);
  EXPECT_EQ(settings().eqFreqCode[29], before);

  // A move with no button held means the release went elsewhere.
  press(handle(29).x, handle(29).y);
  move(300, 100, 0);
  EXPECT_FALSE(display().dragging);
  EXPECT_EQ(settings().eqFreqCode[29], before);

  // Only the graph that took the press drags.
  press(handle(29).x, handle(29).y);
  showChannel(5);
  graphs().eqGraph(5).userMouseMove(LeftHeld, 300, 100);
  EXPECT_EQ(settings().eqFreqCode[29], before);
}

TEST_F(BandDragTest, ABypassedBandDragsButStaysOutOfTheSum) {
  bands().eqBandAt(24).bypass.setChecked(true);
  press(handle(24).x, handle(24).y);
  move(500, 40);  // far up
  EXPECT_GT(bandAt(24, handle(24).x), 10.0);
  EXPECT_EQ(eq(4).pixel(520, 108), colors::kRed);
}

}  // namespace
}  // namespace z9k
