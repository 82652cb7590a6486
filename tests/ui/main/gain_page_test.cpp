#include <gtest/gtest.h>

#include <set>

#include "device/codec/gain.h"
#include "tests/ui/main/pages_fixture.h"

namespace z9k {
namespace {

struct GainPageTest : test::PagesFixture {
  GainPage& gain() { return pages().gain; }
  int knobTop(int n) { return display().FaderKnobs[std::size_t(n)].y; }
  // Press inside the knob of fader n and drag it through the rows given.
  void drag(int n, std::initializer_list<int> rows) {
    Picture& f = gain().fader(n);
    f.userMouseDown(MouseButton::Left, kHeld, 30, knobTop(n) + 12);
    for (int y : rows) f.userMouseMove(kHeld, 30, y);
    f.userMouseUp(MouseButton::Left, 0, 30, rows.size() ? *(rows.end() - 1) : 0);
  }
  // The colour of the knob body and its level line as drawn on fader n.
  Color knobBody(int n) { return gain().fader(n).bitmap().pixel(24 + 3, knobTop(n) + 4); }
  Color knobLine(int n) { return gain().fader(n).bitmap().pixel(24 + 8, knobTop(n) + 11); }
  const SourcePictures& pics() { return window->pictures(); }
};

TEST_F(GainPageTest, StartsWithEveryKnobAtTheTopAndNothingSelected) {
  for (int n = 1; n <= 12; ++n) {
    EXPECT_EQ(gain().gainEdit(n).text(), "12.0 dB");
    EXPECT_EQ(knobTop(n), 16);
    const Bitmap& normal = n <= 4 ? pics().InputKnobBitmap : pics().OutputKnobBitmap;
    EXPECT_EQ(knobBody(n), normal.pixel(3, 4)) << n;
    EXPECT_EQ(settings().ChannelGainCode[std::size_t(n)], 0);
  }
  EXPECT_EQ(display().SelectedFader, 0);
  for (int hidden : {4, 11, 12}) EXPECT_FALSE(gain().strip(hidden).visible());
  EXPECT_EQ(gain().strip(5).left(), 371);
  EXPECT_EQ(get<Label>("RzLabel1").caption(), " Input A ");
}

TEST_F(GainPageTest, TypedGainsPlaceTheSelectedKnob) {
  struct Case {
    const char* typed;
    int top;
  };
  const Case cases[] = {{"12", 16}, {"0", 82}, {"-40", 302}, {"-0.1", 82}};
  for (const Case& c : cases) {
    typeInto(gain().gainEdit(6), c.typed);
    gain().gainEdit(6).userKey('\r');
    EXPECT_EQ(knobTop(6), c.top) << c.typed;
    const Bitmap& f = gain().fader(6).bitmap();
    EXPECT_EQ(f.pixel(27, c.top + 4), pics().SelectedKnobBitmap.pixel(3, 4)) << c.typed;
    EXPECT_EQ(f.pixel(32, c.top + 11), colors::white) << c.typed;
    EXPECT_EQ(f.pixel(27, c.top - 1), pics().FaderBitmap.pixel(27, c.top - 1)) << c.typed;
  }
  EXPECT_EQ(display().SelectedFader, 6);
}

TEST_F(GainPageTest, SelectingAnotherFaderRedrawsTheOldOneWithItsNormalKnob) {
  typeInto(gain().gainEdit(2), "0");
  gain().gainEdit(2).userKey('\r');
  typeInto(gain().gainEdit(7), "3");
  gain().gainEdit(7).userKey('\r');
  EXPECT_EQ(display().PreviousFader, 2);
  EXPECT_EQ(display().SelectedFader, 7);
  EXPECT_EQ(knobBody(2), pics().InputKnobBitmap.pixel(3, 4));
  EXPECT_EQ(knobBody(7), pics().SelectedKnobBitmap.pixel(3, 4));
  // Leaving with a changed text that means the same value selects all the same.
  typeInto(gain().gainEdit(2), "0.0");
  leave();
  EXPECT_EQ(display().SelectedFader, 2);
  EXPECT_EQ(knobBody(7), pics().OutputKnobBitmap.pixel(3, 4));
}

TEST_F(GainPageTest, DragToRow94ThenEnterSnapsTheKnob) {
  drag(5, {40, 94});
  EXPECT_EQ(gain().gainEdit(5).text(), "-0.1 dB");
  EXPECT_EQ(knobTop(5), 83);
  EXPECT_EQ(settings().ChannelGainCode[5], 8191);
  EXPECT_EQ(display().SelectedFader, 5);
  EXPECT_FALSE(display().Dragging);
  EXPECT_EQ(queue.take(), std::vector<std::string>{"gain 4"});
  gain().gainEdit(5).userClick();
  gain().gainEdit(5).userKey('\r');
  EXPECT_EQ(gain().gainEdit(5).text(), "-0.1 dB");
  EXPECT_EQ(knobTop(5), 82);
}

TEST_F(GainPageTest, TheTravelGives287ValuesAndEveryMoveQueues) {
  Picture& f = gain().fader(1);
  f.userMouseDown(MouseButton::Right, kRightHeld, 25, 17);  // any button, just inside the knob
  std::set<std::string> texts;
  int queued = 0;
  for (int y = 20; y <= 320; ++y) {
    f.userMouseMove(kRightHeld, 500, y);  // X is not looked at
    texts.insert(gain().gainEdit(1).text());
    queued += int(queue.take().size());
  }
  EXPECT_EQ(texts.size(), 287u);
  EXPECT_EQ(queued, 287);
  f.userMouseMove(kRightHeld, 30, 313);  // the same row queues again
  EXPECT_EQ(queue.take(), std::vector<std::string>{"gain 0"});
  EXPECT_EQ(gain().gainEdit(1).text(), "-40.0 dB");
  EXPECT_EQ(knobTop(1), 302);  // the moves beyond the travel left it there
  EXPECT_EQ(settings().ChannelGainCode[1], 7792);
  drag(1, {27});
  EXPECT_EQ(gain().gainEdit(1).text(), "12.0 dB");
}

TEST_F(GainPageTest, APressBesideTheKnobOnlyTakesTheFocus) {
  typeInto(gain().gainEdit(2), "-7");
  const Point misses[] = {{24, 20}, {41, 20}, {30, 16}, {30, 41}, {30, 200}};
  for (Point p : misses) gain().fader(1).userMouseDown(MouseButton::Left, kHeld, p.x, p.y);
  EXPECT_EQ(gain().gainEdit(2).text(), "-7.0 dB");  // the field applied first
  EXPECT_EQ(queue.take(), std::vector<std::string>{"gain 1"});
  EXPECT_EQ(display().SelectedFader, 2);
  EXPECT_FALSE(display().Dragging);
  gain().fader(1).userMouseMove(kHeld, 30, 100);
  EXPECT_EQ(knobTop(1), 16);
  EXPECT_TRUE(queue.none());
}

TEST_F(GainPageTest, ADragMovesOnlyThePressedFaderWhileAButtonIsHeld) {
  Picture& f = gain().fader(8);
  f.userMouseDown(MouseButton::Left, kHeld, 30, 28);
  gain().fader(9).userMouseMove(kHeld, 30, 150);
  EXPECT_EQ(knobTop(9), 16);
  // The release went elsewhere (a message box took it): the next move ends the drag.
  f.userMouseMove(0, 30, 150);
  EXPECT_FALSE(display().Dragging);
  f.userMouseMove(kHeld, 30, 150);
  EXPECT_EQ(knobTop(8), 16);
  EXPECT_TRUE(queue.none());
}

TEST_F(GainPageTest, WithThePortClosedEverythingChangesButNothingIsQueued) {
  model().link.PortOpen = false;
  typeInto(gain().gainEdit(3), "-20");
  gain().gainEdit(3).userKey('\r');
  drag(5, {200});
  EXPECT_EQ(settings().ChannelGainCode[3], 7992);
  EXPECT_EQ(knobTop(3), 192);
  EXPECT_EQ(settings().ChannelGainCode[5], codec::GainTextToCodeExact(gain().gainEdit(5).text()));
  EXPECT_NE(gain().gainEdit(5).text(), "12.0 dB");
  EXPECT_TRUE(queue.none());
  EXPECT_TRUE(window->link().queue().slotFrame(gainSlot(2)).empty());
}

TEST_F(GainPageTest, HiddenStripsStillApplyForcedValues) {
  pages().fields.ForcedApply(gain().gainEdit(12), "-12", kProgramMarker);
  EXPECT_EQ(gain().gainEdit(12).text(), "-12.0 dB");
  EXPECT_EQ(settings().ChannelGainCode[12], 8072);
  EXPECT_EQ(knobTop(12), 148);
  EXPECT_EQ(queue.take(), std::vector<std::string>{"gain 11"});
}

}  // namespace
}  // namespace z9k
