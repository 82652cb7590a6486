#include "sim/pty_processor.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "platform/serial/termios_port.h"

namespace z9k::sim {
namespace {

// Counts what the port's reader thread posts, for the test thread to wait on.
class Notifications {
 public:
  SerialPort::NotifySink sink() {
    return [this](std::uint64_t) {
      std::lock_guard lock(mutex_);
      ++count_;
      posted_.notify_all();
    };
  }
  void waitFor(std::size_t n) {
    std::unique_lock lock(mutex_);
    posted_.wait(lock, [&] { return count_ >= n; });
  }
  std::size_t count() {
    std::lock_guard lock(mutex_);
    return count_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable posted_;
  std::size_t count_ = 0;
};

struct PtyProcessorTest : ::testing::Test {
  void connect() {
    ASSERT_TRUE(port.open(sim.slavePath()));
    ASSERT_TRUE(port.startReader());
  }

  // Handles notifications as the link does until n bytes have come.
  Bytes receive(std::size_t n) {
    Bytes got;
    std::uint8_t piece[SerialPort::kReadPiece];
    while (got.size() < n) {
      notes.waitFor(++handled);
      for (long r; (r = port.read(piece, sizeof piece)) > 0;)
        got.insert(got.end(), piece, piece + r);
      port.handlerDone();
    }
    return got;
  }

  PtyProcessor sim;
  Notifications notes;
  std::size_t handled = 0;
  TermiosPort port{notes.sink()};
};

// Serving a second connection shows the adapter survives the editor's close,
// after which a master without a slave of its own reports a hang-up.
TEST_F(PtyProcessorTest, AnswersIdentityRequestsOnSuccessiveConnections) {
  const std::string version = sim.withProcessor([](Processor& p) {
    p.state().model = "MORVENZ8K";
    return p.state().version;
  });
  for (std::uint8_t id : {std::uint8_t{7}, std::uint8_t{200}}) {
    SCOPED_TRACE(int(id));
    connect();
    ASSERT_TRUE(port.write(frame(id, cmd::kIdentity)));
    EXPECT_EQ(receive(32), identityReply(id, "MORVENZ8K", version));
    port.close();
  }
  const std::vector<ReceivedFrame> frames = sim.frames();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[1].bytes, frame(200, cmd::kIdentity));
}

TEST_F(PtyProcessorTest, HangUpEndsTheEditorsReaderAndItsNextWriteFails) {
  connect();
  sim.hangUp();
  // Handing notifications back keeps a reader that mistook the hang-up for data
  // going, so it never ends and CTest's timeout reports it.
  while (port.readerRunning()) {
    port.handlerDone();
    std::this_thread::yield();
  }
  EXPECT_EQ(notes.count(), 1u);  // the reader's last post
  EXPECT_TRUE(port.hungUp());
  EXPECT_FALSE(port.write(frame(0, cmd::kMeterPoll)));
  EXPECT_TRUE(port.broken());
  EXPECT_TRUE(sim.frames().empty());
}

TEST_F(PtyProcessorTest, StopsWithADumpOnItsWay) {
  connect();
  ASSERT_TRUE(port.write(frame(0, cmd::kProgramRequest)));
  notes.waitFor(1);
  sim.stop();
  EXPECT_EQ(sim.frames().size(), 1u);
  port.close();
}

}  // namespace
}  // namespace z9k::sim
