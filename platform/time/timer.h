// Timers on one clock, with the desktop library's rules: enabling a running timer
// keeps its phase, only stop-then-start begins a fresh interval, and a late timer
// fires once with no backlog.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/time/clock.h"

namespace z9k {

class TimerService;

class Timer {
 public:
  Timer(TimerService& service, std::string name, std::uint32_t intervalMs, bool enabled = false);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  void setEnabled(bool on);
  bool enabled() const { return enabled_; }
  void start() { setEnabled(true); }
  void stop() { setEnabled(false); }

  // A new interval on an enabled timer begins a fresh interval from now.
  void setInterval(std::uint32_t ms);
  std::uint32_t interval() const { return interval_; }

  const std::string& name() const { return name_; }

  std::function<void()> onTimer;

 private:
  friend class TimerService;
  TimerService& service_;
  std::string name_;
  std::uint32_t interval_;
  bool enabled_ = false;
  bool running_ = false;  // its handler is on the stack (it pumped)
  std::uint64_t due_ = 0;
  std::uint64_t order_ = 0;
};

class TimerService {
 public:
  explicit TimerService(Clock& clock);
  TimerService(const TimerService&) = delete;
  TimerService& operator=(const TimerService&) = delete;

  Clock& clock() { return clock_; }

  // Milliseconds since the service was made, read from the clock and kept
  // monotonic across the 32-bit wrap.
  std::uint64_t elapsed();

  // Earliest due time (on the elapsed() scale) of a timer that could fire.
  std::optional<std::uint64_t> nextDue() const;

  // Fires, one at a time, every timer due at the moment of the call, in order
  // of due time and then of creation; the next one is picked afresh after each
  // handler, since handlers change timers. Returns how many fired.
  int runDue();

  // Called whenever the schedule may have changed, so an event-loop host can
  // re-arm its one wake-up.
  std::function<void()> onScheduleChanged;

 private:
  friend class Timer;
  void add(Timer* t);
  void remove(Timer* t);
  void changed();
  Timer* nextDueBy(std::uint64_t limit) const;

  Clock& clock_;
  Tick last_;
  std::uint64_t elapsed_ = 0;
  std::uint64_t nextOrder_ = 0;
  std::vector<Timer*> timers_;
};

}  // namespace z9k
