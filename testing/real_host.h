// The event host of tests that run in real time, over a pseudo-terminal: waits
// block on a condition variable that a post wakes.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "platform/time/event_host.h"

namespace z9k::test {

class RealHost final : public EventHost {
 public:
  void processHostEvents() override {}
  void waitFor(std::uint32_t ms) override;
  void wake() override;
  void sleepMs(std::uint32_t ms) override;

 private:
  std::mutex mutex_;
  std::condition_variable woken_;
  int wakes_ = 0;
};

}  // namespace z9k::test
