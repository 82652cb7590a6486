// The simulated processor on the master side of a pseudo-terminal, in real time
// on a thread of its own, for the editor's real termios port to open the slave.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/serial/unique_fd.h"
#include "platform/time/clock.h"
#include "sim/processor.h"

namespace z9k::sim {

class PtyProcessor {
 public:
  // Starts the thread; throws std::runtime_error when no pseudo-terminal can be had.
  explicit PtyProcessor(LineTiming timing = {});
  ~PtyProcessor();
  PtyProcessor(const PtyProcessor&) = delete;
  PtyProcessor& operator=(const PtyProcessor&) = delete;

  // Where the editor opens the line.
  const std::string& slavePath() const { return slavePath_; }

  // Runs f(processor) under the lock the thread works under, to script it or read
  // its state; what f makes the processor send goes out on time.
  template <class F>
  auto withProcessor(F&& f) {
    struct WakeAfter {
      PtyProcessor& self;
      ~WakeAfter() { self.wake(); }
    } wakeAfter{*this};
    std::lock_guard lock(mutex_);
    return std::forward<F>(f)(processor_);
  }

  // A copy, taken under the lock.
  std::vector<ReceivedFrame> frames() const;

  // Closes the master, as an unplugged adapter, and returns once it is closed.
  void hangUp();
  // Stops and joins the thread; the line stays as it is until destruction.
  void stop();

 private:
  using Due = std::pair<std::chrono::steady_clock::time_point, std::uint64_t>;

  void loop();
  void runDue();
  int msToNextDue() const;
  void send(std::span<const std::uint8_t> bytes);
  void wake();

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  UniqueFd master_;
  // Held open so the master never sees the hang-up of the last slave closing,
  // which it would report on every poll.
  UniqueFd slave_;
  UniqueFd wake_;
  std::string slavePath_;
  SteadyClock clock_;
  std::multimap<Due, std::function<void()>> due_;
  std::uint64_t seq_ = 0;
  Processor processor_;
  bool stopping_ = false;
  bool running_ = false;
  std::thread thread_;
};

}  // namespace z9k::sim
