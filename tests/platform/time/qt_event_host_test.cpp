/*
 * Runs the pump on a real Qt event loop and the steady clock, where elapsed time can only be
 * checked from below.
 */
#include "platform/time/qt_event_host.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <thread>

#include "platform/time/event_pump.h"

namespace z9k {
namespace {

struct QtTime : ::testing::Test {
  // Members are built in this order: QCoreApplication keeps a reference to argc, and the pump
  // needs the timers and the host.
  int argc = 1;
  char name[8] = "test";
  char* argv[1] = {name};
  QCoreApplication app{argc, argv};
  SteadyClock clock;
  TimerService timers{clock};
  QtEventHost host;
  EventPump pump{timers, host};
  void SetUp() override { host.attach(pump); }
};

TEST_F(QtTime, TheEventLoopRunsDueTimersAndPostedNotifications) {
  Timer t(timers, "t", 5);
  int fired = 0;
  bool posted = false;
  std::thread poster;
  t.onTimer = [&] {
    if (++fired < 3) return;
    t.stop();
    // Started from the third firing, while the loop runs, so the post has to reach it from another
    // thread.
    poster = std::thread([&] {
      pump.post([&] {
        posted = true;
        QCoreApplication::quit();
      });
    });
  };
  t.start();
  app.exec();
  poster.join();
  EXPECT_EQ(fired, 3);
  EXPECT_TRUE(posted);
}

TEST_F(QtTime, APauseKeepsTimersRunningAndLastsAtLeastItsWait) {
  Timer t(timers, "t", 2, true);
  int fired = 0;
  t.onTimer = [&] { ++fired; };
  Tick start = clock.now();
  pump.pauseWithMessages(30);
  EXPECT_GE(Tick(clock.now() - start), 30u);
  EXPECT_GT(fired, 0);
}

}  // namespace
}  // namespace z9k
