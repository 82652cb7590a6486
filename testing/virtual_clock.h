// The clock of tests: it moves only when told to, and starts anywhere, across
// the wrap included.
#pragma once

#include <cstdint>

#include "platform/time/clock.h"

namespace z9k {

class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(Tick start = 0) : now_(start) {}
  Tick now() const override { return now_; }
  void set(Tick t) { now_ = t; }
  void advance(std::uint32_t ms) { now_ += ms; }

 private:
  Tick now_;
};

}  // namespace z9k
