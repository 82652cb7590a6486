/*
 * Adds the milliseconds since construction to a start tick; the 32-bit sum wraps, so 0xFFFFFFFF is
 * followed by 0.
 */
#include "platform/time/clock.h"

namespace z9k {

SteadyClock::SteadyClock(Tick start) : origin_(std::chrono::steady_clock::now()), start_(start) {}

Tick SteadyClock::now() const {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                  origin_);
  return start_ + static_cast<Tick>(ms.count());
}

}  // namespace z9k
