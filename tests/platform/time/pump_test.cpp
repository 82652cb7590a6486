/*
 * Runs the event pump on a virtual clock, so each test can state the exact tick at which a pause
 * ends. Work reaches the pump as posted notifications, queued input, due timers and arrivals
 * scheduled on the host; handlers record what ran and when. A pause runs that work as time
 * advances, while a plain sleep only advances time.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "testing/time_fixture.h"

namespace z9k {
namespace {

using test::VirtualTime;

TEST(EventPump, RunsNotificationsThenInputThenTimers) {
  VirtualTime vt(0);
  std::vector<std::string> order;
  Timer t(vt.timers, "timer", 10, true);
  t.onTimer = [&] { order.push_back("timer"); };
  // The timer falls due first and the notifications are posted last, so the expected order comes
  // from the pump's ranking, not from arrival.
  vt.host.sleepMs(10);
  vt.host.queueInput([&] { order.push_back("input"); });
  vt.pump.post([&] { order.push_back("first"); });
  vt.pump.post([&] { order.push_back("second"); });
  vt.pump.processPending();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "input", "timer"}));
}

TEST(EventPump, NotificationsFromAnotherThreadArriveInOrder) {
  VirtualTime vt(0);
  std::vector<int> seen;
  std::thread poster([&] {
    for (int i = 0; i < 100; ++i) vt.pump.post([&seen, i] { seen.push_back(i); });
  });
  // The join comes before processPending, so all 100 posts are queued by then. The closures run on
  // the test thread, so `seen` needs no lock.
  poster.join();
  vt.pump.processPending();
  ASSERT_EQ(seen.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[i], i);
}

TEST(EventPump, ScheduledArrivalsRunDuringAPauseAtTheirTime) {
  VirtualTime vt(0);
  std::vector<Tick> handled;
  vt.host.schedule(30, [&] { vt.pump.post([&] { handled.push_back(vt.clock.now()); }); });
  vt.host.schedule(70, [&] { vt.pump.post([&] { handled.push_back(vt.clock.now()); }); });
  vt.pump.pauseWithMessages(100);
  EXPECT_EQ(handled, (std::vector<Tick>{30, 70}));
  EXPECT_EQ(vt.clock.now(), 100u);
}

TEST(EventPump, SleepMovesTimeWithoutProcessing) {
  VirtualTime vt(0);
  int fired = 0, handled = 0;
  Timer t(vt.timers, "t", 10, true);
  t.onTimer = [&] { ++fired; };
  vt.host.schedule(20, [&] { vt.pump.post([&] { ++handled; }); });
  vt.pump.sleepMs(50);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(handled, 0);
  EXPECT_EQ(vt.clock.now(), 50u);
  // The 10 ms timer came due several times within the 50 ms, yet one round fires it once: missed
  // periods are not made up.
  vt.pump.processPending();
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(handled, 1);
}

// A 10 ms timer counts the rounds; the pause's end rule reads the tick.
struct PauseCase {
  const char* what;
  Tick start;
  int ms;
  Tick expectedElapsed;
  friend void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.what; }
};

class PauseWithMessages : public ::testing::TestWithParam<PauseCase> {};

TEST_P(PauseWithMessages, EndsAsTheTickSays) {
  const PauseCase& c = GetParam();
  VirtualTime vt(c.start);
  int posted = 0;
  vt.pump.post([&] { ++posted; });
  // Its rounds fall at +10, +20 and so on. From 0x7FFFFFF0, +10 gives 0x7FFFFFFA and +20 gives
  // 0x80000004, which is negative when read as signed, hence 20 elapsed.
  Timer tick(vt.timers, "tick", 10, true);
  vt.pump.pauseWithMessages(c.ms);
  EXPECT_EQ(posted, 1) << "processed at least once";
  // The subtraction wraps with the tick: a start of 0xFFFFFFF0 and an end of 0x54 still give 100.
  EXPECT_EQ(Tick(vt.clock.now() - c.start), c.expectedElapsed);
}

INSTANTIATE_TEST_SUITE_P(Table, PauseWithMessages,
                         ::testing::Values(PauseCase{"zero", 1000, 0, 0},
                                           PauseCase{"negative", 1000, -5, 0},
                                           PauseCase{"plain", 1000, 95, 95},
                                           // Read as signed, the tick falls below its start at the
                                           // first round after 0x7FFFFFFF: the wait ends early.
                                           PauseCase{"signed crossing", 0x7FFFFFF0u, 100, 20},
                                           // The unsigned wrap changes nothing.
                                           PauseCase{"unsigned wrap", 0xFFFFFFF0u, 100, 100}),
                         [](const auto& info) {
                           std::string n = info.param.what;
                           // GoogleTest accepts only letters, digits and underscores in parameter
                           // names, so "signed crossing" becomes "signed_crossing".
                           for (char& ch : n)
                             if (ch == ' ') ch = '_';
                           return n;
                         });

TEST(EventPump, PausesNestAndTheOuterEndsOnTime) {
  VirtualTime vt(0);
  Timer t(vt.timers, "t", 100, true);
  Tick innerEnd = 0;
  t.onTimer = [&] {
    // Stopped before the nested pause; otherwise its 100 ms period would fire it again inside that
    // pause and nest further. The inner pause then runs from 100 to 400, past the outer end at
    // 200.
    t.stop();
    vt.pump.pauseWithMessages(300);
    innerEnd = vt.clock.now();
  };
  vt.pump.pauseWithMessages(200);
  EXPECT_EQ(innerEnd, 400u);
  EXPECT_EQ(vt.clock.now(), 400u);  // the outer pause was over when the inner returned
}

TEST(EventPump, ClosingEndsPausesAtOnce) {
  VirtualTime vt(0);
  vt.pump.setClosing();
  vt.pump.pauseWithMessages(8000);
  EXPECT_EQ(vt.clock.now(), 0u);
}

TEST(EventPump, APauseEndsAfterTheRoundInWhichItsConditionFails) {
  VirtualTime vt(0);
  bool up = true;
  Timer drop(vt.timers, "drop", 300, true);
  drop.onTimer = [&] {
    drop.stop();
    up = false;
  };
  vt.pump.pauseWithMessages(8000, [&] { return up; });
  EXPECT_EQ(vt.clock.now(), 300u);
}

}  // namespace
}  // namespace z9k
