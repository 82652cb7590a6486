// The event host of tests: time moves only while the pump waits, straight to the
// next due timer, scripted arrival or end of the wait.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/time/event_host.h"
#include "testing/virtual_clock.h"

namespace z9k {

class VirtualHost final : public EventHost {
 public:
  explicit VirtualHost(VirtualClock& clock) : clock_(clock) {}

  // Runs action when the virtual clock reaches now + delayMs (bytes arriving on
  // a line, a user's click). Same-time actions run in the order scheduled.
  void schedule(std::uint32_t delayMs, std::function<void()> action);

  // Scripted user input that runs at the next processHostEvents().
  void queueInput(std::function<void()> action);

  void processHostEvents() override;
  void waitFor(std::uint32_t ms) override;
  void wake() override {}
  void sleepMs(std::uint32_t ms) override;

  VirtualClock& clock() { return clock_; }

 private:
  void sync();
  void runArrivalsUpTo(std::uint64_t t);
  void moveTo(std::uint64_t t);

  VirtualClock& clock_;
  Tick last_ = clock_.now();
  std::uint64_t now_ = 0;  // monotonic count of the clock's progress
  std::uint64_t seq_ = 0;
  std::multimap<std::pair<std::uint64_t, std::uint64_t>, std::function<void()>> scheduled_;
  std::vector<std::function<void()>> input_;
};

}  // namespace z9k
