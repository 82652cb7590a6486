/*
 * Keeps due times on a 64-bit elapsed scale built from the wrapping tick, so they compare plainly.
 * Timers register themselves for their lifetime and report each change through changed(), which
 * lets a host re-arm. runDue() repeatedly asks nextDueBy() for the earliest candidate and calls
 * its handler.
 */
#include "platform/time/timer.h"

#include <algorithm>

namespace z9k {

Timer::Timer(TimerService& service, std::string name, std::uint32_t intervalMs, bool enabled)
    : service_(service), name_(std::move(name)), interval_(intervalMs) {
  service_.add(this);
  setEnabled(enabled);
}

Timer::~Timer() {
  service_.remove(this);
}

void Timer::setEnabled(bool on) {
  if (on == enabled_) return;  // a running timer keeps its phase
  enabled_ = on;
  if (on) due_ = service_.elapsed() + interval_;
  service_.changed();
}

void Timer::setInterval(std::uint32_t ms) {
  if (ms == interval_) return;
  interval_ = ms;
  if (enabled_) due_ = service_.elapsed() + interval_;
  service_.changed();
}

TimerService::TimerService(Clock& clock) : clock_(clock), last_(clock.now()) {}

std::uint64_t TimerService::elapsed() {
  Tick now = clock_.now();
  // From 0xFFFFFFF0 to 0x10 the difference is 32. Calls must come less than one full wrap apart.
  elapsed_ += static_cast<Tick>(now - last_);  // unsigned difference survives the wrap
  last_ = now;
  return elapsed_;
}

void TimerService::add(Timer* t) {
  t->order_ = nextOrder_++;
  timers_.push_back(t);
}

void TimerService::remove(Timer* t) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
  changed();
}

void TimerService::changed() {
  if (onScheduleChanged) onScheduleChanged();
}

// A timer with interval 0 never fires, as in the desktop library.
static bool armed(const Timer* t) {
  return t->enabled() && t->interval() > 0;
}

Timer* TimerService::nextDueBy(std::uint64_t limit) const {
  Timer* best = nullptr;
  for (Timer* t : timers_) {
    // A timer whose handler is still on the stack is passed over, so a handler that pumps cannot
    // re-enter itself.
    if (!armed(t) || t->running_ || t->due_ > limit) continue;
    if (!best || t->due_ < best->due_ || (t->due_ == best->due_ && t->order_ < best->order_)) {
      best = t;
    }
  }
  return best;
}

std::optional<std::uint64_t> TimerService::nextDue() const {
  if (Timer* t = nextDueBy(UINT64_MAX)) return t->due_;
  return std::nullopt;
}

int TimerService::runDue() {
  // Read once: a timer restarted by a handler falls due after this moment and waits for a later
  // call.
  const std::uint64_t now = elapsed();
  int fired = 0;
  while (Timer* t = nextDueBy(now)) {
    // The next interval counts from the old due time; a late timer fires once.
    std::uint64_t next = t->due_ + t->interval_;
    // With due 100 and interval 50, running at 120 gives 150, while running at 170 gives 220. Set
    // before the handler, whose own restart then prevails.
    t->due_ = next > now ? next : now + t->interval_;
    t->running_ = true;
    ++fired;
    if (t->onTimer) {
      try {
        t->onTimer();
      } catch (...) {
        // Without this reset a throwing handler would leave its timer passed over for good.
        t->running_ = false;
        throw;
      }
    }
    t->running_ = false;
  }
  if (fired) changed();
  return fired;
}

}  // namespace z9k
