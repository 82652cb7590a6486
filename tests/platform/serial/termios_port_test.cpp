#include "platform/serial/termios_port.h"

#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "tests/platform/serial/pty.h"

namespace z9k {
namespace {

using test::openFdCount;
using test::patternBytes;
using Bytes = std::vector<std::uint8_t>;

// Records what the reader posts and notices a post while one is outstanding.
class Notifications {
 public:
  SerialPort::NotifySink sink() {
    return [this](std::uint64_t session) {
      std::lock_guard lock(mutex_);
      if (outstanding_) overlapped_ = true;
      outstanding_ = true;
      sessions_.push_back(session);
      posted_.notify_all();
    };
  }
  // Blocks until the n-th notification; returns its session.
  std::uint64_t waitFor(std::size_t n) {
    std::unique_lock lock(mutex_);
    posted_.wait(lock, [&] { return sessions_.size() >= n; });
    return sessions_[n - 1];
  }
  // The test is done with the outstanding notification; handing it back to the
  // port must follow.
  void handled() {
    std::lock_guard lock(mutex_);
    outstanding_ = false;
  }
  std::size_t count() {
    std::lock_guard lock(mutex_);
    return sessions_.size();
  }
  bool overlapped() {
    std::lock_guard lock(mutex_);
    return overlapped_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable posted_;
  std::vector<std::uint64_t> sessions_;
  bool outstanding_ = false;
  bool overlapped_ = false;
};

Bytes readWaiting(SerialPort& port) {
  Bytes got;
  std::uint8_t piece[SerialPort::kReadPiece];
  const std::size_t waiting = port.bytesWaiting().value_or(0);
  while (got.size() < waiting) {
    long n = port.read(piece, sizeof piece);
    if (n <= 0) break;
    got.insert(got.end(), piece, piece + n);
  }
  return got;
}

int exclusiveMark(int fd) {
  int excl = -1;
  ::ioctl(fd, TIOCGEXCL, &excl);
  return excl;
}

struct TermiosPortTest : ::testing::Test {
  void openWithReader() {
    ASSERT_TRUE(port.open(pty.slavePath()));
    ASSERT_TRUE(port.startReader());
  }
  void waitReaderEnded() {
    // Handing notifications back keeps a reader that mistakes the hang-up for
    // data posting, so it never ends and CTest's timeout reports it.
    while (port.readerRunning()) {
      port.handlerDone();
      std::this_thread::yield();
    }
  }

  // What the process holds with the port closed: the test's own descriptors.
  int restingFds() const { return baselineFds - (pty.hasMaster() ? 0 : 1); }

  test::Pty pty;
  test::ScratchDir locks{"locks"};
  const int baselineFds = openFdCount();
  Notifications notes;
  TermiosPort port{notes.sink(), locks.path()};
};

// The HDB form: the PID in ten characters, right-aligned, then a newline.
std::string hdbLock(pid_t pid) {
  char text[16];
  std::snprintf(text, sizeof text, "%10d\n", static_cast<int>(pid));
  return text;
}

std::optional<std::string> fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A PID whose process has gone: a child that has exited and been reaped.
pid_t goneProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST_F(TermiosPortTest, OpenSetsRawLineAndFlushesInput) {
  pty.send({'a', 'b', '\n'});  // a whole line: the untouched terminal is still canonical
  pty.waitSlaveReadable();
  ASSERT_TRUE(port.open(pty.slavePath()));
  EXPECT_TRUE(port.isOpen());
  EXPECT_EQ(port.bytesWaiting(), 0u);
  EXPECT_EQ(exclusiveMark(pty.slave()), 1);

  termios t{};
  ASSERT_EQ(::tcgetattr(pty.slave(), &t), 0);
  EXPECT_EQ(::cfgetispeed(&t), B9600);
  EXPECT_EQ(::cfgetospeed(&t), B9600);
  EXPECT_EQ(t.c_cflag & (CSIZE | PARENB | CSTOPB | CRTSCTS), tcflag_t{CS8});
  EXPECT_EQ(t.c_cflag & (CLOCAL | CREAD), tcflag_t{CLOCAL | CREAD});
  EXPECT_EQ(t.c_iflag & (IXON | IXOFF | IXANY | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT), 0u);
  EXPECT_EQ(t.c_oflag & OPOST, 0u);
  EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
  EXPECT_EQ(t.c_cc[VMIN], 0);
  EXPECT_EQ(t.c_cc[VTIME], 0);
}

TEST_F(TermiosPortTest, WriteOf661BytesArrivesWholeAndUnchanged) {
  ASSERT_TRUE(port.open(pty.slavePath()));
  const Bytes frame = patternBytes(661);  // every byte value, CR, LF, XON and XOFF included
  ASSERT_TRUE(port.write(frame));
  EXPECT_EQ(pty.receive(frame.size()), frame);
  EXPECT_FALSE(port.broken());
}

class BurstTest : public TermiosPortTest, public ::testing::WithParamInterface<std::size_t> {};

// A pseudo-terminal queues at most 4095 bytes, so bursts above one piece stop there.
TEST_P(BurstTest, BurstIsReadWholeAndInOrderInPieces) {
  const Bytes burst = patternBytes(GetParam());
  openWithReader();
  pty.send(burst);
  // Hand notifications back unread until the whole burst waits at one of them.
  for (std::size_t n = 1;; ++n) {
    notes.waitFor(n);
    if (port.bytesWaiting().value_or(0) >= burst.size()) break;
    notes.handled();
    port.handlerDone();
  }
  EXPECT_EQ(port.bytesWaiting(), burst.size());
  EXPECT_EQ(readWaiting(port), burst);
  std::uint8_t more[SerialPort::kReadPiece];
  EXPECT_EQ(port.read(more, sizeof more), 0);  // empty queue is not an error
  EXPECT_FALSE(port.broken());
}

INSTANTIATE_TEST_SUITE_P(AbovePiece, BurstTest, ::testing::Values(1025u, 2048u, 4095u),
                         [](const auto& info) { return "Bytes" + std::to_string(info.param); });

TEST_F(TermiosPortTest, OneNotificationPerHandshakeAndTheReaderLeavesBytesQueued) {
  openWithReader();
  pty.send({0x10, 0x20, 0x30});
  EXPECT_EQ(notes.waitFor(1), port.session());

  // Not read yet: the port is still readable, so handing back brings the next one.
  notes.handled();
  port.handlerDone();
  notes.waitFor(2);
  EXPECT_EQ(readWaiting(port), (Bytes{0x10, 0x20, 0x30}));

  notes.handled();
  port.handlerDone();
  pty.send({0x40});
  notes.waitFor(3);
  EXPECT_EQ(readWaiting(port), (Bytes{0x40}));

  port.close();
  EXPECT_EQ(notes.count(), 3u);
  EXPECT_FALSE(notes.overlapped());
}

TEST_F(TermiosPortTest, SecondOpenRefusedUntilTheFirstCloses) {
  ASSERT_TRUE(port.open(pty.slavePath()));
  TermiosPort other{notes.sink(), locks.path()};
  const int fds = openFdCount();
  EXPECT_FALSE(other.open(pty.slavePath()));
  EXPECT_FALSE(other.isOpen());
  EXPECT_EQ(openFdCount(), fds);
  EXPECT_EQ(exclusiveMark(pty.slave()), 1);  // the refused open left the holder's mark

  port.close();
  EXPECT_EQ(exclusiveMark(pty.slave()), 0);
  EXPECT_TRUE(other.open(pty.slavePath()));
}

TEST(TermiosPortOpen, FailedOpenLeavesNothingOpenAndThePortInert) {
  const std::filesystem::path plain =
      std::filesystem::temp_directory_path() / ("z9k-serial-plain-" + std::to_string(::getpid()));
  std::ofstream(plain) << "not a terminal";
  Notifications notes;
  test::ScratchDir locks{"locks"};
  for (const std::string& path : {std::string("/nonexistent-z9k/ttyUSB0"), plain.string()}) {
    SCOPED_TRACE(path);
    TermiosPort port{notes.sink(), locks.path()};
    const int fds = openFdCount();
    EXPECT_FALSE(port.open(path));
    EXPECT_EQ(openFdCount(), fds);
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(port.startReader());
    EXPECT_FALSE(port.write(Bytes{1}));
    std::uint8_t buf[4];
    EXPECT_EQ(port.read(buf, sizeof buf), -1);
    EXPECT_EQ(port.bytesWaiting(), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_empty(locks.path()));
  }
  std::filesystem::remove(plain);
}

// The UUCP lock file of the pseudo-terminal: LCK.. and its file name.
std::string deviceLockName(const test::Pty& pty) {
  return "LCK.." + std::filesystem::path(pty.slavePath()).filename().string();
}

// A terminal program may mark the port with nothing but a UUCP lock file,
// named after the device.
TEST_F(TermiosPortTest, UucpLockFilesKeepThePortForALiveHolderOnly) {
  const std::string lockFile = locks.file(deviceLockName(pty));
  struct Case {
    const char* name;
    std::optional<std::string> before;  // the lock file's text before the open
    bool opens;
  };
  const Case cases[] = {
      {"no lock file", std::nullopt, true},
      {"a live holder", hdbLock(::getppid()), false},
      {"a holder that has gone", hdbLock(goneProcess()), true},
      {"a file still being written", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.before) std::ofstream(lockFile, std::ios::binary) << *c.before;
    const int fds = openFdCount();
    EXPECT_EQ(port.open(pty.slavePath()), c.opens);
    if (c.opens) {
      EXPECT_EQ(fileText(lockFile), hdbLock(::getpid()));
      port.close();
      EXPECT_EQ(fileText(lockFile), std::nullopt);
    } else {
      EXPECT_EQ(fileText(lockFile), c.before);
      EXPECT_EQ(exclusiveMark(pty.slave()), 0);  // the device was never opened
    }
    EXPECT_EQ(openFdCount(), fds);
    std::filesystem::remove(lockFile);
  }
}

// A program that opened /dev/ttyUSB0 locks it as LCK..ttyUSB0, which an open
// through /dev/serial/by-id/... must see; the link's own name locks nothing.
TEST_F(TermiosPortTest, AUucpLockIsNamedAfterTheDeviceALinkResolvesTo) {
  test::ScratchDir dev{"dev"};
  std::filesystem::create_symlink(pty.slavePath(), dev.file("ttyUSB9"));
  std::filesystem::create_directory(dev.file("by-id"));
  std::filesystem::create_symlink("../ttyUSB9", dev.file("by-id/usb-sim"));
  const std::string lockFile = locks.file(deviceLockName(pty));
  for (const std::string& path : {dev.file("ttyUSB9"), dev.file("by-id/usb-sim")}) {
    SCOPED_TRACE(path);
    std::ofstream(lockFile, std::ios::binary) << hdbLock(::getppid());
    EXPECT_FALSE(port.open(path));
    EXPECT_EQ(exclusiveMark(pty.slave()), 0);
    std::filesystem::remove(lockFile);

    ASSERT_TRUE(port.open(path));
    EXPECT_EQ(fileText(lockFile), hdbLock(::getpid()));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(locks.path()), {}), 1);
    port.close();
    EXPECT_TRUE(std::filesystem::is_empty(locks.path()));
  }
}

TEST_F(TermiosPortTest, ALockDirectoryThatCannotBeWrittenLeavesTheOpenWithoutAFile) {
  std::ofstream(locks.file("plain")) << "not a directory";
  std::vector<std::string> dirs = {locks.file("missing"), locks.file("plain")};
  // Root writes into any directory, whatever its mode.
  if (::geteuid() != 0) {
    std::filesystem::create_directory(locks.file("read-only"));
    std::filesystem::permissions(locks.file("read-only"), std::filesystem::perms::owner_read |
                                                              std::filesystem::perms::owner_exec);
    dirs.push_back(locks.file("read-only"));
  }
  for (const std::string& dir : dirs) {
    SCOPED_TRACE(dir);
    TermiosPort other{notes.sink(), dir};
    ASSERT_TRUE(other.open(pty.slavePath()));
    EXPECT_EQ(exclusiveMark(pty.slave()), 1);
    other.close();
    EXPECT_EQ(exclusiveMark(pty.slave()), 0);
  }
  EXPECT_FALSE(std::filesystem::exists(locks.file("missing")));
}

TEST_F(TermiosPortTest, HangUpEndsTheReaderWithOnePostThatSaysSo) {
  openWithReader();
  EXPECT_FALSE(port.hungUp());
  pty.closeMaster();
  waitReaderEnded();
  EXPECT_EQ(notes.count(), 1u);
  EXPECT_TRUE(port.hungUp());
  EXPECT_TRUE(port.isOpen());
  EXPECT_FALSE(port.broken());  // only a failed read or write breaks the port
  port.close();
  EXPECT_FALSE(port.hungUp());
}

TEST_F(TermiosPortTest, FailedWriteBreaksThePortUntilClose) {
  openWithReader();
  const std::uint64_t opened = port.session();
  pty.closeMaster();
  EXPECT_FALSE(port.write(Bytes{0xF0, 0x01}));
  EXPECT_TRUE(port.broken());
  EXPECT_TRUE(port.isOpen());
  EXPECT_FALSE(port.readerRunning());
  EXPECT_NE(port.session(), opened);
  EXPECT_EQ(openFdCount(), restingFds());  // already closed, each once

  EXPECT_FALSE(port.write(Bytes{1}));
  std::uint8_t buf[4];
  EXPECT_EQ(port.read(buf, sizeof buf), -1);
  EXPECT_EQ(port.bytesWaiting(), std::nullopt);
  EXPECT_FALSE(port.startReader());

  port.close();
  EXPECT_FALSE(port.isOpen());
  EXPECT_FALSE(port.broken());
  EXPECT_EQ(openFdCount(), restingFds());
}

// Output held by flow control never drains: the write gives up at its bound
// (about a second for one byte) instead of freezing the caller.
TEST_F(TermiosPortTest, StalledWriteGivesUpAndBreaksThePort) {
  ASSERT_TRUE(port.open(pty.slavePath()));
  ASSERT_EQ(::tcflow(pty.slave(), TCOOFF), 0);
  EXPECT_FALSE(port.write(Bytes{0x55}));
  EXPECT_TRUE(port.broken());
}

enum class InFlight { ReaderPolling, NotificationOutstanding, ReaderEndedByHangUp, Broken };

class CloseTest : public TermiosPortTest, public ::testing::WithParamInterface<InFlight> {};

TEST_P(CloseTest, CloseReturnsAndReleasesEverything) {
  openWithReader();
  const std::uint64_t opened = port.session();
  switch (GetParam()) {
    case InFlight::ReaderPolling:
      break;
    case InFlight::NotificationOutstanding:
      pty.send({0x7E});
      EXPECT_EQ(notes.waitFor(1), opened);
      break;
    case InFlight::ReaderEndedByHangUp:
      pty.closeMaster();
      waitReaderEnded();
      break;
    case InFlight::Broken:
      pty.closeMaster();
      EXPECT_FALSE(port.write(Bytes{1}));
      break;
  }
  port.close();
  EXPECT_FALSE(port.isOpen());
  EXPECT_FALSE(port.broken());
  EXPECT_FALSE(port.readerRunning());
  EXPECT_NE(port.session(), opened);  // a late notification is recognised as stale
  EXPECT_EQ(openFdCount(), restingFds());
  port.close();  // a second close does nothing
  EXPECT_EQ(openFdCount(), restingFds());
}

std::string inFlightName(const ::testing::TestParamInfo<InFlight>& info) {
  constexpr const char* kNames[] = {"ReaderPolling", "NotificationOutstanding",
                                    "ReaderEndedByHangUp", "Broken"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(States, CloseTest,
                         ::testing::Values(InFlight::ReaderPolling,
                                           InFlight::NotificationOutstanding,
                                           InFlight::ReaderEndedByHangUp, InFlight::Broken),
                         inFlightName);

}  // namespace
}  // namespace z9k
