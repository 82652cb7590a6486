#include "platform/serial/termios_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <system_error>

namespace z9k {

namespace {

using Deadline = std::chrono::steady_clock::time_point;

// One bound for taking and draining a frame: twice a byte's time at 9600 baud
// (about 1.04 ms) per byte, plus a second.
Deadline writeDeadline(std::size_t bytes) {
  return std::chrono::steady_clock::now() + std::chrono::microseconds(2080) * bytes +
         std::chrono::seconds(1);
}

int msUntil(Deadline deadline) {
  auto left =
      std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, INT_MAX));
}

bool configureLine(int fd) {
  termios t{};
  if (::tcgetattr(fd, &t) != 0) return false;
  // Raw: a cooked terminal turns CR into LF and swallows XON/XOFF, which would corrupt frames.
  ::cfmakeraw(&t);
  t.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
  t.c_cflag |= CS8 | CLOCAL | CREAD;
  t.c_iflag &= ~(IXON | IXOFF | IXANY);
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  if (::cfsetispeed(&t, B9600) != 0 || ::cfsetospeed(&t, B9600) != 0) return false;
  if (::tcsetattr(fd, TCSANOW, &t) != 0) return false;
  // tcsetattr succeeds when any part of the change took; check the parts that matter.
  termios back{};
  if (::tcgetattr(fd, &back) != 0) return false;
  constexpr tcflag_t kLine = CSIZE | PARENB | CSTOPB | CRTSCTS;
  return (back.c_cflag & kLine) == (t.c_cflag & kLine) && ::cfgetispeed(&back) == B9600 &&
         ::cfgetospeed(&back) == B9600 && (back.c_iflag & (IXON | IXOFF | IXANY)) == 0;
}

bool waitWritable(int fd, Deadline deadline) {
  for (;;) {
    pollfd p{fd, POLLOUT, 0};
    int r = ::poll(&p, 1, msUntil(deadline));
    if (r < 0 && errno == EINTR) continue;
    return r > 0 && (p.revents & POLLOUT) && !(p.revents & (POLLERR | POLLHUP | POLLNVAL));
  }
}

// Waits until the driver's output queue is empty. tcdrain() has no bound, so the
// queue is sampled instead, sleeping about as long as the queued bytes need.
bool waitDrained(int fd, Deadline deadline) {
  for (;;) {
    int queued = 0;
    if (::ioctl(fd, TIOCOUTQ, &queued) != 0) return false;
    if (queued <= 0) return true;
    auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return false;
    const Deadline::duration need = std::chrono::microseconds(1040) * queued;
    const Deadline::duration least = std::chrono::milliseconds(1);
    std::this_thread::sleep_for(std::min(std::max(need, least), deadline - now));
  }
}

}  // namespace

TermiosPort::TermiosPort(NotifySink notify, std::string lockDir)
    : notify_(std::move(notify)), lockDir_(std::move(lockDir)) {}

TermiosPort::~TermiosPort() {
  close();
}

bool TermiosPort::open(const std::string& path) {
  if (open_) return false;
  // The lock file comes before the device: opening a port that a terminal
  // program uses could already disturb its line.
  UucpLock uucpLock;
  if (!uucpLock.acquire(lockDir_, path)) return false;
  UniqueFd port(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  if (!port) return false;
  // The advisory lock before TIOCEXCL: root ignores TIOCEXCL, and a port another holder owns
  // must keep its exclusive mark when this open fails.
  if (::flock(port.get(), LOCK_EX | LOCK_NB) != 0) return false;
  if (::ioctl(port.get(), TIOCEXCL) != 0) return false;
  UniqueFd wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
  if (!wake || !configureLine(port.get()) || ::tcflush(port.get(), TCIFLUSH) != 0) {
    ::ioctl(port.get(), TIOCNXCL);
    return false;
  }
  uucpLock_ = std::move(uucpLock);
  port_ = std::move(port);
  wake_ = std::move(wake);
  handshake_.reset();
  open_ = true;
  broken_ = false;
  hungUp_ = false;
  ++session_;
  return true;
}

void TermiosPort::close() {
  if (!open_) return;
  if (!broken_) shutDown();
  open_ = false;
  broken_ = false;
  hungUp_ = false;
  ++session_;
}

bool TermiosPort::startReader() {
  if (!usable() || reader_.joinable()) return false;
  readerRunning_ = true;
  try {
    reader_ = std::thread(&TermiosPort::readerLoop, this, port_.get(), wake_.get(), session_);
  } catch (const std::system_error&) {
    readerRunning_ = false;
    return false;
  }
  return true;
}

void TermiosPort::readerLoop(int port, int wake, std::uint64_t session) {
  // Wait for the main thread before polling again: bytes it has not read yet
  // keep the port readable, and polling on them would spin.
  while (handshake_.waitDone()) {
    pollfd fds[2] = {{port, POLLIN, 0}, {wake, POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (fds[1].revents != 0) break;
    // A hang-up also reports POLLIN: look at it first, or the reader posts for ever.
    // One last post tells the main thread, which may be waiting for no write.
    if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
      hungUp_ = true;
      handshake_.take();
      notify_(session);
      break;
    }
    if (fds[0].revents & POLLIN) {
      handshake_.take();
      notify_(session);
    }
  }
  readerRunning_ = false;
}

void TermiosPort::stopReader() {
  if (!reader_.joinable()) return;
  handshake_.release();
  const std::uint64_t one = 1;
  [[maybe_unused]] ssize_t woke = ::write(wake_.get(), &one, sizeof one);
  reader_.join();
}

void TermiosPort::shutDown() {
  stopReader();
  ::tcflush(port_.get(), TCIOFLUSH);
  ::ioctl(port_.get(), TIOCNXCL);
  port_.reset();
  wake_.reset();
  uucpLock_.release();
}

bool TermiosPort::markBroken() {
  shutDown();
  broken_ = true;
  ++session_;
  return false;
}

bool TermiosPort::write(std::span<const std::uint8_t> bytes) {
  if (!usable()) return false;
  if (bytes.empty()) return true;
  const Deadline deadline = writeDeadline(bytes.size());
  const int fd = port_.get();
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + sent, bytes.size() - sent);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return markBroken();
    if (!waitWritable(fd, deadline)) return markBroken();
  }
  if (!waitDrained(fd, deadline)) return markBroken();
  return true;
}

std::optional<std::size_t> TermiosPort::bytesWaiting() {
  if (!usable()) return std::nullopt;
  int waiting = 0;
  if (::ioctl(port_.get(), FIONREAD, &waiting) != 0 || waiting < 0) return std::nullopt;
  return static_cast<std::size_t>(waiting);
}

long TermiosPort::read(std::uint8_t* buf, std::size_t max) {
  if (!usable()) return -1;
  if (max == 0) return 0;
  for (;;) {
    ssize_t n = ::read(port_.get(), buf, max);
    if (n >= 0) return static_cast<long>(n);
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
    markBroken();
    return -1;
  }
}

void TermiosPort::purgeReceive() {
  if (usable()) ::tcflush(port_.get(), TCIFLUSH);
}

}  // namespace z9k
