/*
 * Runs a simulated processor at the master end of a pseudo-terminal, on one thread that sleeps in
 * poll until input, a wake or the next timed action. Each pass runs the due actions under the
 * mutex, polls and reads with it released, then takes it again to hand over the bytes. Other
 * threads reach the processor under the same mutex and write to the eventfd, so that the loop
 * works out its timeout afresh.
 */
#include "sim/pty_processor.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/eventfd.h>
#include <termios.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <stdexcept>

namespace z9k::sim {
namespace {

using SteadyTime = std::chrono::steady_clock;

std::string slaveOf(int master) {
  char name[128];
  // The slave cannot be opened until the master has granted and unlocked it, so both calls come
  // before the name is used.
  if (::grantpt(master) != 0 || ::unlockpt(master) != 0 ||
      ::ptsname_r(master, name, sizeof name) != 0)
    throw std::runtime_error("no pseudo-terminal");
  return name;
}

// A fresh slave echoes and cooks: until the editor makes the line raw, the
// processor's output would come back to it as input.
void makeRaw(int fd) {
  termios t{};
  if (::tcgetattr(fd, &t) != 0) throw std::runtime_error("cannot set up the pseudo-terminal");
  ::cfmakeraw(&t);
  if (::tcsetattr(fd, TCSANOW, &t) != 0)
    throw std::runtime_error("cannot set up the pseudo-terminal");
}

// False once the slave side is gone for good.
bool readAll(int fd, Bytes& out) {
  std::uint8_t piece[4096];
  for (;;) {
    ssize_t n = ::read(fd, piece, sizeof piece);
    if (n > 0) {
      out.insert(out.end(), piece, piece + n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // An empty queue is the normal end and gives true; end of file (n is 0) or another error gives
    // false.
    return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
  }
}

}  // namespace

PtyProcessor::PtyProcessor(LineTiming timing)
    : master_(::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)),
      processor_(
          clock_,
          [this](std::uint32_t ms, std::function<void()> action) {
            // The sequence number keeps actions due at the same instant in the order they were
            // scheduled.
            due_.emplace(Due{SteadyTime::now() + std::chrono::milliseconds(ms), seq_++},
                         std::move(action));
          },
          [this](std::span<const std::uint8_t> bytes) { send(bytes); }, timing) {
  if (!master_) throw std::runtime_error("no pseudo-terminal");
  slavePath_ = slaveOf(master_.get());
  slave_ = UniqueFd(::open(slavePath_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  if (!slave_) throw std::runtime_error("cannot open " + slavePath_);
  makeRaw(slave_.get());
  wake_ = UniqueFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
  if (!wake_) throw std::runtime_error("no eventfd");
  // Set before the thread starts: a hangUp ahead of the first pass would otherwise take the thread
  // for ended and close the master under it.
  running_ = true;
  thread_ = std::thread(&PtyProcessor::loop, this);
}

PtyProcessor::~PtyProcessor() {
  stop();
}

std::vector<ReceivedFrame> PtyProcessor::frames() const {
  std::lock_guard lock(mutex_);
  return processor_.frames();
}

void PtyProcessor::wake() {
  const std::uint64_t one = 1;
  // The result can be ignored: a write fails for a full counter only when the eventfd is already
  // readable, and then poll returns anyway.
  [[maybe_unused]] ssize_t n = ::write(wake_.get(), &one, sizeof one);
}

void PtyProcessor::hangUp() {
  std::unique_lock lock(mutex_);
  processor_.hangUp();
  wake();
  // Waiting releases the mutex, which the loop needs to close the master between two polls.
  changed_.wait(lock, [this] { return !master_ || !running_; });
  // The thread has ended: nobody else touches the master now.
  master_.reset();
}

void PtyProcessor::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake();
  // The mutex is free again here, since the loop must take it to finish. The check lets the
  // destructor call stop after an explicit stop.
  if (thread_.joinable()) thread_.join();
}

// Only the thread runs the processor's sends, so only it writes to the master.
void PtyProcessor::send(std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size() && master_) {
    ssize_t n = ::write(master_.get(), bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      // A full queue drops the rest, as an overrun receiver would.
      return;
    }
  }
}

void PtyProcessor::runDue() {
  while (!due_.empty() && due_.begin()->first.first <= SteadyTime::now()) {
    // The action leaves the map before it runs, so it may schedule others; one scheduled with 0 ms
    // still runs in this loop.
    auto node = due_.extract(due_.begin());
    node.mapped()();
  }
}

int PtyProcessor::msToNextDue() const {
  if (due_.empty()) return -1;
  // Rounded up, so 2.3 ms left waits 3 ms; rounding down would end in polls of 0 ms that spin
  // until the action is due. An overdue action gives 0, and an empty map gives -1, which poll
  // takes as no limit.
  auto left =
      std::chrono::ceil<std::chrono::milliseconds>(due_.begin()->first.first - SteadyTime::now());
  return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, INT_MAX));
}

void PtyProcessor::loop() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    runDue();
    if (processor_.hungUp() && master_) {
      master_.reset();
      changed_.notify_all();
    }
    // The descriptor is copied under the lock and stays valid during poll, because no other thread
    // closes the master while this one runs.
    const int master = master_.get();
    const int timeout = msToNextDue();
    lock.unlock();

    pollfd fds[2] = {{wake_.get(), POLLIN, 0}, {master, POLLIN, 0}};
    const int ready = ::poll(fds, master >= 0 ? 2 : 1, timeout);
    Bytes got;
    bool lineDead = false;
    if (ready > 0) {
      if (fds[0].revents & POLLIN) {
        std::uint64_t count;
        // Reading sets the counter back to zero, so several wakes count as one and the next poll
        // can sleep.
        [[maybe_unused]] ssize_t n = ::read(wake_.get(), &count, sizeof count);
      }
      if (master >= 0 && fds[1].revents != 0) {
        lineDead = !readAll(master, got);
        // A hang-up with nothing to read would come back on every poll.
        if (got.empty() && (fds[1].revents & (POLLHUP | POLLERR | POLLNVAL))) lineDead = true;
      }
    }

    lock.lock();
    // Bytes read ahead of a hang-up reach the processor before it is told of the hang-up.
    if (!got.empty()) processor_.receive(got);
    if (lineDead) processor_.hangUp();
  }
  running_ = false;
  changed_.notify_all();
}

}  // namespace z9k::sim
