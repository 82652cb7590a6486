/*
 * Counts wakes under the mutex, so a wake() that comes before waitFor() ends that wait at once
 * instead of being lost.
 */
#include "testing/real_host.h"

#include <chrono>
#include <thread>

namespace z9k::test {

void RealHost::waitFor(std::uint32_t ms) {
  std::unique_lock lock(mutex_);
  woken_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return wakes_ > 0; });
  wakes_ = 0;
}

void RealHost::wake() {
  std::lock_guard lock(mutex_);
  ++wakes_;
  woken_.notify_all();
}

void RealHost::sleepMs(std::uint32_t ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace z9k::test
