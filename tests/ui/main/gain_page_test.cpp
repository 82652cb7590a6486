/*
 * Drives the gain page of a whole window by typing, dragging and forced values, then checks where
 * a gain ends up: field text, knob row, stored code and send queue. The expected numbers follow
 * two scales: the knob top is 16 at 12 dB and sinks 5.5 rows per dB to 302 at -40 dB, and the code
 * is 8192 plus ten per dB. Test helpers count channels from 0, while the model's knobs, codes and
 * selected fader count from 1. Taking from the queue empties it, so a later check sees just what
 * came after.
 */
#include <gtest/gtest.h>

#include <set>

#include "device/codec/gain.h"
#include "tests/ui/main/pages_fixture.h"

namespace z9k {
namespace {

struct GainPageTest : test::PagesFixture {
  GainPage& gain() { return pages().gain; }
  // Channel ch 0..11; the model keeps the knobs by channel number 1..12.
  int knobTop(int ch) { return display().faderKnobs[std::size_t(ch + 1)].y; }
  // Press inside the knob of fader ch and drag it through the rows given.
  void drag(int ch, std::initializer_list<int> rows) {
    Picture& f = gain().fader(ch);
    // Column 30 and row top + 12 lie inside the 17 by 25 knob, which is drawn from column 24. A
    // move then puts the knob's top 11 rows above the pointer, so row 94 gives top 83.
    f.userMouseDown(MouseButton::Left, kHeld, 30, knobTop(ch) + 12);
    for (int y : rows) f.userMouseMove(kHeld, 30, y);
    f.userMouseUp(MouseButton::Left, 0, 30, rows.size() ? *(rows.end() - 1) : 0);
  }
  // The colour of the knob body and its level line as drawn on fader ch.
  Color knobBody(int ch) { return gain().fader(ch).bitmap().pixel(24 + 3, knobTop(ch) + 4); }
  Color knobLine(int ch) { return gain().fader(ch).bitmap().pixel(24 + 8, knobTop(ch) + 11); }
  const SourcePictures& pics() { return window->pictures(); }
};

TEST_F(GainPageTest, StartsWithEveryKnobAtTheTopAndNothingSelected) {
  for (int ch = 0; ch < 12; ++ch) {
    EXPECT_EQ(gain().gainField(ch).text(), "12.0 dB");
    EXPECT_EQ(knobTop(ch), 16);
    const Bitmap& normal = ch < 4 ? pics().inputKnob : pics().outputKnob;
    EXPECT_EQ(knobBody(ch), normal.pixel(3, 4)) << ch;
    // The fields show 12.0 dB from the layout, but the model holds 0 until a gain is applied.
    EXPECT_EQ(settings().channelGainCode[std::size_t(ch + 1)], 0);
  }
  EXPECT_EQ(display().selectedFader, 0);
  for (int hidden : {3, 10, 11}) EXPECT_FALSE(gain().strip(hidden).visible());
  EXPECT_EQ(gain().strip(4).left(), 371);
  EXPECT_EQ(get<Label>("gainTitles[0]").caption(), " Input A ");
  EXPECT_EQ(get<Edit>("gainFields[5]").parent(), &gain().strip(5));
}

TEST_F(GainPageTest, TypedGainsPlaceTheSelectedKnob) {
  struct Case {
    const char* typed;
    int top;
  };
  // For -0.1 dB the distance is 12.1 * 5.5 = 66.55 rows, cut to 66, so it shares row 82 with 0 dB.
  const Case cases[] = {{"12", 16}, {"0", 82}, {"-40", 302}, {"-0.1", 82}};
  for (const Case& c : cases) {
    typeInto(gain().gainField(5), c.typed);
    gain().gainField(5).userKey('\r');
    EXPECT_EQ(knobTop(5), c.top) << c.typed;
    const Bitmap& f = gain().fader(5).bitmap();
    EXPECT_EQ(f.pixel(27, c.top + 4), pics().selectedKnob.pixel(3, 4)) << c.typed;
    EXPECT_EQ(f.pixel(32, c.top + 11), colors::kWhite) << c.typed;
    // The row just above the knob must be plain background again, which catches remains of the
    // knob's previous position.
    EXPECT_EQ(f.pixel(27, c.top - 1), pics().faderBackground.pixel(27, c.top - 1)) << c.typed;
  }
  EXPECT_EQ(display().selectedFader, 6);
}

TEST_F(GainPageTest, SelectingAnotherFaderRedrawsTheOldOneWithItsNormalKnob) {
  typeInto(gain().gainField(1), "0");
  gain().gainField(1).userKey('\r');
  typeInto(gain().gainField(6), "3");
  gain().gainField(6).userKey('\r');
  EXPECT_EQ(display().previousFader, 2);
  EXPECT_EQ(display().selectedFader, 7);
  EXPECT_EQ(knobBody(1), pics().inputKnob.pixel(3, 4));
  EXPECT_EQ(knobBody(6), pics().selectedKnob.pixel(3, 4));
  // Leaving with a changed text that means the same value selects all the same.
  typeInto(gain().gainField(1), "0.0");
  leave();
  EXPECT_EQ(display().selectedFader, 2);
  EXPECT_EQ(knobBody(6), pics().outputKnob.pixel(3, 4));
}

TEST_F(GainPageTest, DragToRow94ThenEnterSnapsTheKnob) {
  drag(4, {40, 94});
  EXPECT_EQ(gain().gainField(4).text(), "-0.1 dB");
  EXPECT_EQ(knobTop(4), 83);
  EXPECT_EQ(settings().channelGainCode[5], 8191);
  EXPECT_EQ(display().selectedFader, 5);
  EXPECT_FALSE(display().dragging);
  EXPECT_EQ(queue.take(), std::vector<std::string>{"gain 4"});
  // The drag left the knob on the pointer's own row, 83. Enter applies the text "-0.1 dB" instead,
  // and the typed path works out row 82 from it.
  gain().gainField(4).userClick();
  gain().gainField(4).userKey('\r');
  EXPECT_EQ(gain().gainField(4).text(), "-0.1 dB");
  EXPECT_EQ(knobTop(4), 82);
}

TEST_F(GainPageTest, TheTravelGives287ValuesAndEveryMoveQueues) {
  Picture& f = gain().fader(0);
  f.userMouseDown(MouseButton::Right, RightHeld, 25, 17);  // any button, just inside the knob
  std::set<std::string> texts;
  int queued = 0;
  for (int y = 20; y <= 320; ++y) {
    f.userMouseMove(RightHeld, 500, y);  // X is not looked at
    texts.insert(gain().gainField(0).text());
    queued += int(queue.take().size());
  }
  // Rows 27 to 313 put the knob top at 16 to 302, which makes 287 rows. One row is worth about
  // 0.18 dB, more than the 0.1 dB the text resolves, so no two rows share a text. Moves outside
  // those rows queue nothing.
  EXPECT_EQ(texts.size(), 287u);
  EXPECT_EQ(queued, 287);
  f.userMouseMove(RightHeld, 30, 313);  // the same row queues again
  EXPECT_EQ(queue.take(), std::vector<std::string>{"gain 0"});
  EXPECT_EQ(gain().gainField(0).text(), "-40.0 dB");
  EXPECT_EQ(knobTop(0), 302);  // the moves beyond the travel left it there
  EXPECT_EQ(settings().channelGainCode[1], 7792);
  drag(0, {27});
  EXPECT_EQ(gain().gainField(0).text(), "12.0 dB");
}

TEST_F(GainPageTest, APressBesideTheKnobOnlyTakesTheFocus) {
  typeInto(gain().gainField(1), "-7");
  // With the knob at rows 16 to 40 and columns 24 to 40, these are the left edge, one past the
  // right, the top edge, one past the bottom, and far below. The edge column 24 and edge row 16
  // count as misses; (25, 17) is the first hit.
  const Point misses[] = {{24, 20}, {41, 20}, {30, 16}, {30, 41}, {30, 200}};
  for (Point p : misses) gain().fader(0).userMouseDown(MouseButton::Left, kHeld, p.x, p.y);
  EXPECT_EQ(gain().gainField(1).text(), "-7.0 dB");  // the field applied first
  EXPECT_EQ(queue.take(), std::vector<std::string>{"gain 1"});
  EXPECT_EQ(display().selectedFader, 2);
  EXPECT_FALSE(display().dragging);
  gain().fader(0).userMouseMove(kHeld, 30, 100);
  EXPECT_EQ(knobTop(0), 16);
  EXPECT_TRUE(queue.none());
}

TEST_F(GainPageTest, ADragMovesOnlyThePressedFaderWhileAButtonIsHeld) {
  Picture& f = gain().fader(7);
  f.userMouseDown(MouseButton::Left, kHeld, 30, 28);
  gain().fader(8).userMouseMove(kHeld, 30, 150);
  EXPECT_EQ(knobTop(8), 16);
  // The release went elsewhere (a message box took it): the next move ends the drag.
  f.userMouseMove(0, 30, 150);
  EXPECT_FALSE(display().dragging);
  // A held button alone does not resume the drag: it takes a new press on the knob.
  f.userMouseMove(kHeld, 30, 150);
  EXPECT_EQ(knobTop(7), 16);
  EXPECT_TRUE(queue.none());
}

TEST_F(GainPageTest, WithThePortClosedEverythingChangesButNothingIsQueued) {
  model().link.portOpen = false;
  typeInto(gain().gainField(2), "-20");
  gain().gainField(2).userKey('\r');
  drag(4, {200});
  EXPECT_EQ(settings().channelGainCode[3], 7992);
  EXPECT_EQ(knobTop(2), 192);
  // Compares the code with the text the drag produced, so the check needs no fixed value for row
  // 200.
  EXPECT_EQ(settings().channelGainCode[5], codec::gainTextToCodeExact(gain().gainField(4).text()));
  EXPECT_NE(gain().gainField(4).text(), "12.0 dB");
  EXPECT_TRUE(queue.none());
  EXPECT_TRUE(window->link().queue().slotFrame(gainSlot(2)).empty());
}

TEST_F(GainPageTest, HiddenStripsStillApplyForcedValues) {
  pages().fields.forcedApply(gain().gainField(11), "-12", kProgramMarker);
  EXPECT_EQ(gain().gainField(11).text(), "-12.0 dB");
  EXPECT_EQ(settings().channelGainCode[12], 8072);
  EXPECT_EQ(knobTop(11), 148);
  EXPECT_EQ(queue.take(), std::vector<std::string>{"gain 11"});
}

}  // namespace
}  // namespace z9k
