/*
 * Checks when timers fire, using a virtual clock that moves only when a test sleeps or runs the
 * pump. Handlers log the timer's name and the tick, and the tests compare that log with due times
 * worked out by hand. Sleeping makes timers overdue without firing them; running the pump fires
 * them as they fall due.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/time_fixture.h"

namespace z9k {
namespace {

using test::VirtualTime;

struct Fired {
  std::vector<std::pair<std::string, Tick>> log;
  void hook(Timer& t, Clock& c) {
    // Keeps references to the log, the timer and the clock, so they must outlive the last firing.
    t.onTimer = [this, &t, &c] { log.emplace_back(t.name(), c.now()); };
  }
};

TEST(Timer, EnablingARunningTimerKeepsItsPhase) {
  VirtualTime vt(0);
  Timer t(vt.timers, "watchdog", 4000, true);
  Fired f;
  f.hook(t, vt.clock);
  vt.pump.runFor(3000);
  t.setEnabled(true);  // the polling watchdog relies on this being a no-op
  // Ends at 4000, the original due time; an interval restarted at 3000 would not end before 7000.
  vt.pump.runFor(1000);
  ASSERT_EQ(f.log.size(), 1u);
  EXPECT_EQ(f.log[0].second, 4000u);
}

TEST(Timer, StopThenStartBeginsAFreshInterval) {
  VirtualTime vt(0);
  Timer t(vt.timers, "t", 4000, true);
  Fired f;
  f.hook(t, vt.clock);
  vt.pump.runFor(3000);
  t.stop();
  t.start();
  // Ends at 9999: the new interval, begun at 3000, ends at 7000 and the one after it is not yet
  // over.
  vt.pump.runFor(6999);
  ASSERT_EQ(f.log.size(), 1u);
  EXPECT_EQ(f.log[0].second, 7000u);
}

TEST(Timer, ALateTimerFiresOnceWithoutBacklog) {
  VirtualTime vt(0);
  Timer t(vt.timers, "t", 100, true);
  Fired f;
  f.hook(t, vt.clock);
  vt.host.sleepMs(1050);  // the main thread was blocked for ten intervals
  vt.pump.processPending();
  EXPECT_EQ(f.log.size(), 1u);
  vt.pump.runFor(100);
  ASSERT_EQ(f.log.size(), 2u);
  // The next interval counts from the late firing at 1050, not from the missed due time at 1000.
  EXPECT_EQ(f.log[1].second, 1150u);
}

TEST(Timer, DueTimersFireByDueTimeThenCreationOrder) {
  VirtualTime vt(0);
  Timer a(vt.timers, "a", 300, true);
  Timer b(vt.timers, "b", 200, true);
  Timer c(vt.timers, "c", 300, true);
  Fired f;
  for (Timer* t : {&a, &b, &c}) f.hook(*t, vt.clock);
  vt.host.sleepMs(400);  // all three overdue at once
  vt.pump.processPending();
  std::vector<std::string> order;
  for (auto& [name, at] : f.log) order.push_back(name);
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "c"}));
}

TEST(Timer, AHandlerThatPumpsIsNotEnteredAgain) {
  VirtualTime vt(0);
  Timer slow(vt.timers, "slow", 100, true);
  Timer fast(vt.timers, "fast", 30, true);
  int slowDepth = 0, slowMaxDepth = 0, fastCount = 0;
  slow.onTimer = [&] {
    ++slowDepth;
    slowMaxDepth = std::max(slowMaxDepth, slowDepth);
    // Spans further due times of the slow timer itself, which must not start its handler a second
    // time.
    vt.pump.pauseWithMessages(250);
    --slowDepth;
  };
  fast.onTimer = [&] { ++fastCount; };
  vt.pump.runFor(400);
  EXPECT_EQ(slowMaxDepth, 1);
  EXPECT_GE(fastCount, 12);  // other timers keep running inside the pause
}

TEST(Timer, HandlersMayStopAndStartOtherTimers) {
  VirtualTime vt(0);
  Timer first(vt.timers, "first", 100, true);
  Timer second(vt.timers, "second", 50);
  Fired f;
  f.hook(second, vt.clock);
  first.onTimer = [&] {
    first.stop();
    second.start();
  };
  vt.pump.runFor(200);
  ASSERT_EQ(f.log.size(), 2u);
  EXPECT_EQ(f.log[0].second, 150u);
  // The run ends at 200 and still includes a timer due at that very tick.
  EXPECT_EQ(f.log[1].second, 200u);
}

TEST(Timer, ZeroIntervalAndDestroyedTimersNeverFire) {
  VirtualTime vt(0);
  Timer zero(vt.timers, "zero", 0, true);
  int count = 0;
  zero.onTimer = [&] { ++count; };
  {
    // Destroyed before its first due time, so the service must forget it with the object.
    Timer gone(vt.timers, "gone", 10, true);
    gone.onTimer = [&] { ++count; };
  }
  vt.pump.runFor(100);
  EXPECT_EQ(count, 0);
}

TEST(Timer, KeepsCountingAcrossTheTickWrap) {
  // 256 ms before the wrap: the first firing, 500 ms on, lands at tick 244.
  VirtualTime vt(0xFFFFFF00u);
  Timer t(vt.timers, "t", 500, true);
  Fired f;
  f.hook(t, vt.clock);
  vt.pump.runFor(1000);
  ASSERT_EQ(f.log.size(), 2u);
  EXPECT_EQ(f.log[0].second, 0xFFFFFF00u + 500u);
  EXPECT_EQ(f.log[1].second, 0xFFFFFF00u + 1000u);
}

}  // namespace
}  // namespace z9k
