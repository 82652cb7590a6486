/*
 * Sends user mouse events to picture controls and checks which handlers run and with what
 * arguments. The handlers write to the fixture's log, so one comparison covers both the events and
 * their order. The picture's own bitmap is separate from this: it can be drawn on and read back
 * while the picture hears nothing.
 */
#include "tests/platform/controls/controls_fixture.h"

namespace z9k {
namespace {

using test::ControlsTest;
using test::Log;

TEST_F(ControlsTest, APictureReportsEveryButtonAndBareMovesWithoutTakingTheFocus) {
  auto& fader = form.add<Picture>("fader", {10, 20, 46, 330});
  auto& field = form.add<Edit>("field");
  watchFocus(field);
  field.setFocus();
  log.clear();
  auto button = [](MouseButton b) {
    return b == MouseButton::Left ? "L" : b == MouseButton::Right ? "R" : "M";
  };
  fader.onMouseDown = [&](Control* s, MouseButton b, ShiftState, int x, int y) {
    log.push_back(s->name() + " down " + button(b) + " " + std::to_string(x) + "," +
                  std::to_string(y));
  };
  // The shift state prints as a number: 0 while hovering, 16 while the right button is held.
  fader.onMouseMove = [&](Control*, ShiftState shift, int x, int y) {
    log.push_back("move " + std::to_string(shift) + " " + std::to_string(x) + "," +
                  std::to_string(y));
  };
  fader.onMouseUp = [&](Control*, MouseButton b, ShiftState, int, int) {
    log.push_back(std::string("up ") + button(b));
  };

  fader.userMouseMove(0, 5, 6);  // hover, no button held
  fader.userMouseDown(MouseButton::Right, RightHeld, 24, 16);
  fader.userMouseMove(RightHeld, -3, 400);  // captured: outside the picture
  fader.userMouseUp(MouseButton::Right, 0, -3, 400);
  fader.userMouseDown(MouseButton::Middle, MiddleHeld, 1, 1);

  EXPECT_EQ(
      log, (Log{"move 0 5,6", "fader down R 24,16", "move 16 -3,400", "up R", "fader down M 1,1"}));
  EXPECT_EQ(form.focused(), &field);
  // A picture refuses the focus even from code, as it did for the presses above.
  EXPECT_FALSE(fader.setFocus());
  EXPECT_EQ(fader.bitmap().width(), 46);
  EXPECT_EQ(fader.bitmap().height(), 330);
}

TEST_F(ControlsTest, APictureOnAHiddenPageKeepsItsDrawingButHearsNoMouse) {
  auto& pages = form.add<PageControl>("pages");
  form.add<TabSheet>("gainPage", pages);
  auto& eqPage = form.add<TabSheet>("eqPage", pages);
  // The page added first, gainPage, is the one shown, so this picture is not visible to the user.
  auto& graph = form.add<Picture>("graph", eqPage, {0, 0, 948, 315});
  graph.onMouseDown = [&](Control*, MouseButton, ShiftState, int, int) { log.push_back("down"); };
  graph.bitmap().setPixel(42, 100, colors::kRed);
  graph.userMouseDown(MouseButton::Left, LeftHeld, 42, 100);
  EXPECT_EQ(log, Log{});
  EXPECT_EQ(graph.bitmap().pixel(42, 100), colors::kRed);
}

}  // namespace
}  // namespace z9k
