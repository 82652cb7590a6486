/*
 * Checks when a pair of spin buttons steps while it is held. Presses, leaves and releases are
 * simulated, virtual time runs on the fixture's pump, and the handlers append each step with its
 * time to one shared list. The tests then compare that list or its length. Time runs on from case
 * to case, so a test that compares times must set the origin and empty the list before each press.
 */
#include "tests/platform/controls/controls_fixture.h"

namespace z9k {
namespace {

using test::ControlsTest;

struct SpinRepeat : ControlsTest {
  SpinButtons& spin = form.add<SpinButtons>("spin");
  Tick start = time.clock.now();
  std::vector<std::string> steps;  // "up@ms" and "down@ms", in ms since the start

  SpinRepeat() {
    // The returned handler reads the clock and the start member when the step runs, so a test can
    // move the origin without setting the handlers again.
    auto record = [this](const char* what) {
      return [this, what](Control*) {
        steps.push_back(what + ("@" + std::to_string(time.clock.now() - start)));
      };
    };
    spin.onUpRightClick = record("up");
    spin.onDownLeftClick = record("down");
  }
};

TEST_F(SpinRepeat, HoldingRepeatsAfter400MsThenEvery100MsAndReleaseOverFiresOnce) {
  struct Case {
    const char* what;
    SpinHalf half;
    std::uint32_t holdMs;
    bool leaveAt300;
    bool releaseOver;
    std::vector<std::string> expected;
  };
  // A 650 ms hold repeats at 400, 500 and 600, and a release over the pair adds a step at 650. At
  // exactly 400 ms the first repeat and the release both step, hence two equal entries.
  const Case cases[] = {
      {"click", SpinHalf::Upper, 0, false, true, {"up@0"}},
      {"held just short of the delay", SpinHalf::Upper, 399, false, true, {"up@399"}},
      {"held to the delay", SpinHalf::Lower, 400, false, true, {"down@400", "down@400"}},
      {"held, released over",
       SpinHalf::Upper,
       650,
       false,
       true,
       {"up@400", "up@500", "up@600", "up@650"}},
      {"held, released away",
       SpinHalf::Lower,
       650,
       false,
       false,
       {"down@400", "down@500", "down@600"}},
      {"left before the delay", SpinHalf::Upper, 650, true, true, {}},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.what);
    steps.clear();
    start = time.clock.now();
    spin.userSpinPress(tc.half);
    if (tc.leaveAt300) {
      time.pump.runFor(300);
      spin.userSpinLeave();
      // The subtraction is unsigned, so a case that leaves at 300 must hold for at least 300 ms.
      time.pump.runFor(tc.holdMs - 300);
    } else {
      time.pump.runFor(tc.holdMs);
    }
    spin.userSpinRelease(tc.releaseOver);
    time.pump.runFor(1000);  // nothing more after the release
    EXPECT_EQ(steps, tc.expected);
    EXPECT_FALSE(spin.held());
  }
}

TEST_F(SpinRepeat, StepsNeverTouchTheFocus) {
  auto& field = form.add<Edit>("field");
  watchFocus(field);
  field.setFocus();
  log.clear();
  spin.userClick();
  spin.userSpinPress(SpinHalf::Upper);
  time.pump.runFor(550);
  spin.userSpinRelease(true);
  EXPECT_EQ(form.focused(), &field);
  EXPECT_EQ(log, test::Log{});
  // The plain click adds no step; the hold gives two, at 400 and 500 ms, and the release the
  // third.
  EXPECT_EQ(steps.size(), 3u);
  EXPECT_FALSE(spin.takesFocus());
  EXPECT_FALSE(spin.tabStop());
}

TEST_F(SpinRepeat, ARepeatStopsWhenThePairIsHiddenWhileHeld) {
  auto& page = form.add<Panel>("page");
  auto& inner = form.add<SpinButtons>("inner", page);
  inner.onUpRightClick = spin.onUpRightClick;
  inner.userSpinPress(SpinHalf::Upper);
  time.pump.runFor(450);
  // Hiding the parent page is enough to end the hold: the repeat due at 500 ms and the step on
  // release both stay away.
  page.setVisible(false);
  time.pump.runFor(500);
  inner.userSpinRelease(true);
  EXPECT_EQ(steps, (std::vector<std::string>{"up@400"}));
  EXPECT_FALSE(inner.held());
}

}  // namespace
}  // namespace z9k
