#include "platform/qt/quit_on_signal.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>

namespace z9k::qt {

namespace {

// The handler's only state; a lock-free atomic is safe to read in a handler.
std::atomic<int> gWakeFd{-1};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void wakeOnSignal(int) {
  const int savedErrno = errno;
  const char byte = 1;
  // A full pipe already holds a wake-up, so a failed write loses nothing.
  [[maybe_unused]] const ssize_t n = ::write(gWakeFd.load(), &byte, 1);
  errno = savedErrno;
}

}  // namespace

QuitOnSignal::QuitOnSignal() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("no pipe for signals");
  readEnd_ = UniqueFd(ends[0]);
  writeEnd_ = UniqueFd(ends[1]);
  notifier_ = std::make_unique<QSocketNotifier>(readEnd_.get(), QSocketNotifier::Read);
  notifier_->setEnabled(false);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { takeSignals(); });
  int expected = -1;
  if (!gWakeFd.compare_exchange_strong(expected, writeEnd_.get())) {
    throw std::logic_error("a second QuitOnSignal");
  }

  struct sigaction wake {};
  wake.sa_handler = wakeOnSignal;
  sigemptyset(&wake.sa_mask);
  // Restarted calls spare the rest of the program from EINTR.
  wake.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    if (::sigaction(kSignals[i], nullptr, &previous_[i]) != 0) continue;
    if (previous_[i].sa_handler == SIG_IGN) continue;
    installed_[i] = ::sigaction(kSignals[i], &wake, nullptr) == 0;
  }
}

QuitOnSignal::~QuitOnSignal() {
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    if (installed_[i]) ::sigaction(kSignals[i], &previous_[i], nullptr);
  }
  gWakeFd = -1;
}

void QuitOnSignal::setAction(std::function<void()> action) {
  action_ = std::move(action);
  notifier_->setEnabled(static_cast<bool>(action_));
}

void QuitOnSignal::takeSignals() {
  char bytes[64];
  while (::read(readEnd_.get(), bytes, sizeof bytes) > 0) {
  }
  if (auto action = action_) action();
}

}  // namespace z9k::qt
