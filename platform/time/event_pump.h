// The one place where the main thread runs posted notifications and timers, and
// the pause that keeps them running while a sequence waits.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

#include "platform/time/event_host.h"
#include "platform/time/timer.h"

namespace z9k {

class EventPump {
 public:
  using Notification = std::function<void()>;

  EventPump(TimerService& timers, EventHost& host);
  EventPump(const EventPump&) = delete;
  EventPump& operator=(const EventPump&) = delete;

  TimerService& timers() { return timers_; }
  Clock& clock() { return timers_.clock(); }
  EventHost& host() { return host_; }

  // Thread-safe. Notifications run on the main thread, oldest first.
  void post(Notification n);

  // Runs the notifications posted so far, then the host's events, then the
  // timers due now.
  void processPending();

  // Runs only the notifications posted so far.
  void runPosted();

  // Keeps everything running while a sequence waits ms, one round at least.
  // A wait across the tick's step from 0x7FFFFFFF to 0x80000000 (its sign, read
  // as an int32) ends at that step: a rare pause may end early, never late.
  void pauseWithMessages(int ms);
  // The same, ending as well once goOn(), asked after every round, says no.
  void pauseWithMessages(int ms, const std::function<bool()>& goOn);

  // Processes everything that falls due in the next ms milliseconds, whatever
  // the tick does; the virtual clock ends exactly ms later.
  void runFor(std::uint32_t ms);

  // Blocks for ms without processing anything.
  void sleepMs(std::uint32_t ms) { host_.sleepMs(ms); }

  // Once set, pauses return at once: the program is closing.
  void setClosing() { closing_ = true; }
  bool closing() const { return closing_; }

 private:
  void waitAtMost(std::uint64_t untilElapsed);

  TimerService& timers_;
  EventHost& host_;
  std::mutex mutex_;
  std::deque<Notification> posted_;
  bool closing_ = false;
};

}  // namespace z9k
