#include "platform/time/event_pump.h"

#include <algorithm>
#include <limits>

namespace z9k {

EventPump::EventPump(TimerService& timers, EventHost& host) : timers_(timers), host_(host) {}

void EventPump::post(Notification n) {
  {
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(n));
  }
  host_.wake();
}

void EventPump::runPosted() {
  // Only what was posted before this call: a handler that posts again waits
  // for the next round, so a chatty source cannot starve the timers.
  std::size_t count;
  {
    std::lock_guard lock(mutex_);
    count = posted_.size();
  }
  while (count-- > 0) {
    Notification n;
    {
      std::lock_guard lock(mutex_);
      if (posted_.empty()) return;
      n = std::move(posted_.front());
      posted_.pop_front();
    }
    if (n) n();
  }
}

void EventPump::processPending() {
  runPosted();
  host_.processHostEvents();
  timers_.runDue();
}

void EventPump::waitAtMost(std::uint64_t untilElapsed) {
  std::uint64_t now = timers_.elapsed();
  if (auto due = timers_.nextDue()) untilElapsed = std::min(untilElapsed, std::max(*due, now));
  {
    std::lock_guard lock(mutex_);
    if (!posted_.empty()) return;
  }
  if (untilElapsed <= now) return;
  std::uint64_t span =
      std::min<std::uint64_t>(untilElapsed - now, std::numeric_limits<std::uint32_t>::max());
  host_.waitFor(static_cast<std::uint32_t>(span));
}

void EventPump::pauseWithMessages(int ms) {
  pauseWithMessages(ms, [] { return true; });
}

void EventPump::pauseWithMessages(int ms, const std::function<bool()>& goOn) {
  const Tick start = clock().now();
  const std::uint64_t startElapsed = timers_.elapsed();
  for (;;) {
    processPending();
    if (closing_ || !goOn()) return;
    const Tick now = clock().now();
    // 64-bit signed sums, so a negative or zero wait ends after one round.
    if (std::int64_t(Tick(now - start)) >= std::int64_t(ms)) return;
    if (std::int32_t(now) < std::int32_t(start)) return;
    waitAtMost(startElapsed + std::uint64_t(ms));
  }
}

void EventPump::runFor(std::uint32_t ms) {
  const std::uint64_t end = timers_.elapsed() + ms;
  for (;;) {
    processPending();
    if (timers_.elapsed() >= end) return;
    waitAtMost(end);
  }
}

}  // namespace z9k
