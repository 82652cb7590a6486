/*
 * Checks that the fake serial port keeps the contract a link relies on, using a simulated
 * processor, line and pump on one virtual clock. Bytes from the processor queue in the port at
 * line pace; the reader announces them through the sink, which posts to the pump, and the handler
 * reads them and calls handlerDone to allow the next announcement. Tests advance time with
 * host.sleepMs to leave posts unhandled, or with pump.runFor to have them handled. A session
 * number ties each notification to the connection that raised it.
 */
#include "testing/fake_serial_port.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "platform/time/event_pump.h"
#include "platform/time/timer.h"

namespace z9k::sim {
namespace {

using namespace std::chrono_literals;

struct Arrival {
  // The tick at which the handler read the bytes, not when they came off the line.
  Tick at;
  Bytes bytes;
};

struct FakePortTest : ::testing::Test {
  void openWithReader() {
    ASSERT_TRUE(port.open(FakeSerialPort::kDefaultPath));
    ASSERT_TRUE(port.startReader());
  }

  Bytes readWaiting() {
    Bytes got;
    std::uint8_t piece[SerialPort::kReadPiece];
    // The count is taken once, up front. A closed or broken port gives nullopt, which becomes
    // zero, so nothing is read.
    for (std::size_t left = port.bytesWaiting().value_or(0); left > 0;) {
      long n = port.read(piece, sizeof piece);
      if (n <= 0) break;
      got.insert(got.end(), piece, piece + n);
      left -= static_cast<std::size_t>(n);
    }
    return got;
  }

  // What a link does with a notification once the pump runs it.
  void handle(std::uint64_t session) {
    // Counted before the session check, so stale notifications show up here as well.
    ++handled;
    // A notification from an ended session must neither read the new session's bytes nor call
    // handlerDone on its behalf.
    if (session != port.session()) return;
    Bytes got = readWaiting();
    if (!got.empty()) arrivals.push_back({clock.now(), std::move(got)});
    // Comes after the read: called with bytes still waiting, it would raise another notification
    // at once.
    port.handlerDone();
  }

  std::size_t arrivedBytes() const {
    std::size_t n = 0;
    for (const Arrival& a : arrivals) n += a.bytes.size();
    return n;
  }

  VirtualClock clock{5000};
  VirtualHost host{clock};
  TimerService timers{clock};
  EventPump pump{timers, host};
  FakeLine line{host};
  Processor& sim = line.processor();
  // Grows as soon as the reader announces, whereas `handled` grows only when the pump runs the
  // post.
  std::vector<std::uint64_t> notified;  // sessions, as the reader hands them on
  int handled = 0;
  std::vector<Arrival> arrivals;
  // Declared last and so destroyed first, while the line, the pump and the vectors used by its
  // sink still exist.
  FakeSerialPort port{line, [this](std::uint64_t session) {
                        notified.push_back(session);
                        pump.post([this, session] { handle(session); });
                      }};
};

TEST_F(FakePortTest, OneNotificationOutstandingAndAnotherWhileBytesStillWait) {
  openWithReader();
  sim.send({1, 2, 3});
  host.sleepMs(10);
  EXPECT_EQ(notified, std::vector<std::uint64_t>{port.session()});
  // With the first notification not yet handed back, further bytes only add to the queue: five
  // wait, one is announced.
  sim.send({4, 5});
  host.sleepMs(10);
  EXPECT_EQ(notified.size(), 1u);
  EXPECT_EQ(port.bytesWaiting(), 5u);

  std::uint8_t two[2];
  EXPECT_EQ(port.read(two, 2), 2);
  port.handlerDone();
  // Three bytes were left unread, so handing back raises the second notification; after the queue
  // is emptied, handing back raises none.
  EXPECT_EQ(notified.size(), 2u);
  EXPECT_EQ(readWaiting(), (Bytes{3, 4, 5}));
  port.handlerDone();
  EXPECT_EQ(notified.size(), 2u);

  sim.send({6});
  host.sleepMs(5);
  EXPECT_EQ(notified.size(), 3u);
  EXPECT_EQ(handled, 0);  // nothing here ran the pump
}

TEST_F(FakePortTest, BytesQueuedBeforeTheReaderStartsAreAnnouncedAtStart) {
  ASSERT_TRUE(port.open(FakeSerialPort::kDefaultPath));
  sim.send({0xF0, 0xF7});
  host.sleepMs(5);
  EXPECT_TRUE(notified.empty());
  EXPECT_EQ(port.bytesWaiting(), 2u);
  ASSERT_TRUE(port.startReader());
  EXPECT_EQ(notified.size(), 1u);
  // A reader is already running, so a second start is refused.
  EXPECT_FALSE(port.startReader());
}

TEST_F(FakePortTest, WriteTakesItsLineTimeWithoutPumping) {
  openWithReader();
  bool timerFired = false;
  Timer due(timers, "due", 3, true);
  due.onTimer = [&] { timerFired = true; };
  const Tick t0 = clock.now();
  const Bytes gain = frame(0, cmd::kGain, Bytes{0, 0x3C, 0x70});
  ASSERT_TRUE(port.write(gain));
  // 11 bytes at about 1.0417 ms each make 11.46 ms, rounded up to 12.
  EXPECT_EQ(clock.now() - t0, 12u);  // 11 bytes at 9600 baud
  EXPECT_FALSE(timerFired);
  ASSERT_EQ(port.writes().size(), 1u);
  EXPECT_EQ(port.writes()[0].at, t0);
  EXPECT_EQ(port.writes()[0].done, t0 + 12);
  EXPECT_EQ(port.writes()[0].bytes, gain);
  ASSERT_EQ(sim.frames().size(), 1u);
  // The processor receives the frame when its last byte is through, not when the write begins.
  EXPECT_EQ(sim.frames()[0].at, t0 + 12);
  EXPECT_EQ(gainCode(sim.state().program, 0), 7792);

  // The answer comes in while the next write blocks: announced, not handled.
  ASSERT_TRUE(port.write(frame(0, cmd::kIdentity)));
  ASSERT_TRUE(port.write(Bytes(100, 0)));
  // The 8-byte request takes 8.33 ms, rounded to 9, and the 100 bytes take 104.17 ms, rounded to
  // 105. The 32-byte answer needs about 33 ms, so it is complete before the second write returns.
  EXPECT_EQ(clock.now() - t0, 12u + 9 + 105);
  EXPECT_EQ(notified.size(), 1u);
  EXPECT_EQ(handled, 0);
  EXPECT_EQ(port.bytesWaiting(), 32u);
}

TEST(FakePortLineTime, WriteTimeIsTheBytesLineTimeRoundedUpToTheMillisecond) {
  struct Case {
    std::chrono::nanoseconds byteTime;
    std::size_t bytes;
    std::uint32_t ms;
  };
  // Rounding applies to the whole write, not to each byte: 668 bytes take 695.8 ms and give 696,
  // where rounding per byte would give 1336.
  const Case cases[] = {
      {1'041'667ns, 1, 2}, {1'041'667ns, 8, 9}, {1'041'667ns, 668, 696},
      {2ms, 11, 22},       {1ms, 5, 5},         {0ns, 50, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.byteTime.count() << " ns x " << c.bytes);
    // The start lies 16 ms before the wrap, so the 22 ms and 696 ms cases cross it and the
    // difference below must be taken as a Tick.
    VirtualClock clock(0xFFFF'FFF0u);  // across the wrap
    VirtualHost host(clock);
    FakeLine line(host, LineTiming{c.byteTime});
    FakeSerialPort port(line, [](std::uint64_t) {});
    ASSERT_TRUE(port.open(FakeSerialPort::kDefaultPath));
    ASSERT_TRUE(port.write(Bytes(c.bytes, 0x55)));
    EXPECT_EQ(Tick(clock.now() - 0xFFFF'FFF0u), c.ms);
  }
}

TEST_F(FakePortTest, RepliesReachTheHandlerAtTheLinesPace) {
  openWithReader();
  ASSERT_TRUE(port.write(frame(5, cmd::kIdentity)));
  const Tick sent = clock.now();
  pump.runFor(200);
  Bytes joined;
  for (const Arrival& a : arrivals) joined.insert(joined.end(), a.bytes.begin(), a.bytes.end());
  EXPECT_EQ(joined, identityReply(5, sim.state().model, sim.state().version));
  ASSERT_EQ(arrivals.size(), 7u);  // 32 bytes, picked up every 5 ms
  EXPECT_EQ(arrivals.front().at - sent, 5u);
  // Four bytes are through after 4.17 ms, but the fifth needs 5.21 ms and misses the first
  // pick-up.
  EXPECT_EQ(arrivals.front().bytes.size(), 4u);
  // The last of 32 bytes is through at 33.3 ms, so the final pick-up comes at 34, before a full 5
  // ms step.
  EXPECT_EQ(arrivals.back().at - sent, 34u);
}

TEST_F(FakePortTest, OpensOnlyConfiguredPathsAndCloseEndsTheSession) {
  EXPECT_FALSE(port.open("/dev/ttyUSB1"));
  port.faults.open = true;
  EXPECT_FALSE(port.open(FakeSerialPort::kDefaultPath));
  EXPECT_FALSE(port.isOpen());
  port.faults.open = false;
  openWithReader();
  EXPECT_EQ(port.openedPath(), FakeSerialPort::kDefaultPath);
  // Opening a port that is already open fails and leaves it as it is.
  EXPECT_FALSE(port.open(FakeSerialPort::kDefaultPath));

  sim.send({1, 2});
  host.sleepMs(5);
  const std::uint64_t opened = port.session();
  port.close();
  EXPECT_FALSE(port.isOpen());
  EXPECT_NE(port.session(), opened);  // the notification already posted is stale
  EXPECT_EQ(port.bytesWaiting(), std::nullopt);
  std::uint8_t buf[4];
  EXPECT_EQ(port.read(buf, sizeof buf), -1);
  EXPECT_FALSE(port.write(Bytes{1}));

  sim.send({3});  // nobody listens
  host.sleepMs(5);
  openWithReader();
  // Neither the two unread bytes of the old session nor the one sent while closed carries over.
  EXPECT_EQ(port.bytesWaiting(), 0u);
  pump.runFor(10);
  // The old session's post still runs, but it returns at the session check and so records no
  // arrival.
  EXPECT_EQ(handled, 1);
  EXPECT_TRUE(arrivals.empty());
}

enum class Fault { Write, Read };

// Runs one body for both faults, because a failed write and a failed read must leave the port in
// the same state.
class BreakingFaultTest : public FakePortTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(BreakingFaultTest, FailureBreaksThePortUntilClose) {
  openWithReader();
  sim.send({1, 2});
  host.sleepMs(5);
  const std::uint64_t opened = port.session();
  std::uint8_t buf[4];
  if (GetParam() == Fault::Write) {
    port.faults.write = true;
    EXPECT_FALSE(port.write(frame(0, cmd::kMeterPoll)));
    // A failed write leaves no trace: it is not listed by the port, and the processor sees no
    // frame.
    EXPECT_TRUE(port.writes().empty());
    EXPECT_TRUE(sim.frames().empty());
  } else {
    port.faults.read = true;
    EXPECT_EQ(port.read(buf, sizeof buf), -1);
  }
  EXPECT_TRUE(port.broken());
  // Broken is not closed: the port stays open, without a reader and under a new session number,
  // until close is called.
  EXPECT_TRUE(port.isOpen());
  EXPECT_FALSE(port.readerRunning());
  EXPECT_NE(port.session(), opened);

  // Removing the cause does not mend the port; every call below must still fail until it is
  // closed.
  port.faults = {};
  EXPECT_FALSE(port.write(Bytes{1}));
  EXPECT_EQ(port.read(buf, sizeof buf), -1);
  EXPECT_EQ(port.bytesWaiting(), std::nullopt);
  EXPECT_FALSE(port.startReader());
  port.handlerDone();
  sim.send({3});
  host.sleepMs(5);
  // The one notification dates from before the failure; neither handlerDone nor new bytes add
  // another.
  EXPECT_EQ(notified.size(), 1u);

  port.close();
  EXPECT_FALSE(port.isOpen());
  EXPECT_FALSE(port.broken());
  EXPECT_TRUE(port.open(FakeSerialPort::kDefaultPath));
}

INSTANTIATE_TEST_SUITE_P(Faults, BreakingFaultTest, ::testing::Values(Fault::Write, Fault::Read),
                         [](const auto& info) {
                           return info.param == Fault::Write ? "Write" : "Read";
                         });

TEST_F(FakePortTest, StatusAndReaderFaultsLeaveThePortWorking) {
  ASSERT_TRUE(port.open(FakeSerialPort::kDefaultPath));
  port.faults.reader = true;
  EXPECT_FALSE(port.startReader());
  sim.send({1, 2, 3});
  host.sleepMs(10);
  EXPECT_TRUE(notified.empty());
  EXPECT_EQ(port.bytesWaiting(), 3u);

  // A failing status query hides the count but does not break the port, so the three bytes can
  // still be read.
  port.faults.status = true;
  EXPECT_EQ(port.bytesWaiting(), std::nullopt);
  std::uint8_t buf[8];
  EXPECT_EQ(port.read(buf, sizeof buf), 3);
  EXPECT_FALSE(port.broken());

  port.faults = {};
  // The reader can be started later on the same connection, without reopening.
  EXPECT_TRUE(port.startReader());
}

TEST_F(FakePortTest, HangUpEndsTheReaderAndTheNextWriteBreaksThePort) {
  openWithReader();
  ASSERT_TRUE(port.write(frame(0, cmd::kProgramRequest)));
  // A dump of 668 bytes needs about 696 ms, so after 100 ms it is still on its way.
  pump.runFor(100);
  EXPECT_GT(arrivedBytes(), 0u);
  EXPECT_LT(arrivedBytes(), 668u);
  const std::size_t notes = notified.size();
  EXPECT_FALSE(port.hungUp());

  sim.hangUp();
  pump.runFor(1000);
  EXPECT_EQ(notified.size(), notes + 1);  // the reader's last post
  EXPECT_TRUE(port.hungUp());
  EXPECT_FALSE(port.readerRunning());
  EXPECT_TRUE(port.isOpen());
  EXPECT_FALSE(port.broken());
  EXPECT_EQ(port.bytesWaiting(), std::nullopt);
  std::uint8_t buf[4];
  // A hang-up reads as 0, end of data, whereas a broken or closed port gives -1. Only the write
  // that follows turns the hang-up into a broken port.
  EXPECT_EQ(port.read(buf, sizeof buf), 0);

  EXPECT_FALSE(port.write(frame(0, cmd::kMeterPoll)));
  EXPECT_TRUE(port.broken());
  port.close();
  EXPECT_FALSE(port.open(FakeSerialPort::kDefaultPath));  // the adapter is gone
}

TEST_F(FakePortTest, HangUpDuringAWriteFailsIt) {
  openWithReader();
  // The frame is 668 bytes long and takes about 696 ms, so the hang-up at 50 ms falls inside the
  // blocking write.
  host.schedule(50, [this] { sim.hangUp(); });
  EXPECT_FALSE(port.write(frame(0, cmd::kProgramWrite, Bytes(660, 0))));
  EXPECT_TRUE(port.broken());
  EXPECT_TRUE(port.writes().empty());
  EXPECT_TRUE(sim.frames().empty());
}

TEST(FakePortLifetime, EitherEndMayGoFirst) {
  VirtualClock clock;
  VirtualHost host(clock);
  {
    auto line = std::make_unique<FakeLine>(host);
    FakeSerialPort port(*line, [](std::uint64_t) {});
    ASSERT_TRUE(port.open(FakeSerialPort::kDefaultPath));
    line->processor().send({1, 2, 3});
    // The line goes while its bytes are still under way. The sleep then runs past their arrival
    // times, and the port must fail its calls without reaching for the destroyed line.
    line.reset();
    host.sleepMs(100);
    EXPECT_FALSE(port.write(Bytes{1}));
    port.close();
    EXPECT_FALSE(port.open(FakeSerialPort::kDefaultPath));
  }
  FakeLine line(host);
  {
    FakeSerialPort port(line, [](std::uint64_t) {});
    ASSERT_TRUE(port.open(FakeSerialPort::kDefaultPath));
    // Here the port goes first, with bytes still bound for it. The line must outlast that and
    // serve the next port opened on it.
    line.processor().send({1, 2, 3});
  }
  host.sleepMs(100);
  int notified = 0;
  FakeSerialPort next(line, [&](std::uint64_t) { ++notified; });
  ASSERT_TRUE(next.open(FakeSerialPort::kDefaultPath));
  ASSERT_TRUE(next.startReader());
  line.processor().send({4});
  host.sleepMs(5);
  EXPECT_EQ(notified, 1);
}

}  // namespace
}  // namespace z9k::sim
