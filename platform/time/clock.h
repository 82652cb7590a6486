// Millisecond tick sources: the steady clock in the program, a virtual clock in
// tests. The tick is 32 bits wide and wraps, as the link's waits expect.
#pragma once

#include <chrono>
#include <cstdint>

namespace z9k {

using Tick = std::uint32_t;

class Clock {
 public:
  virtual ~Clock() = default;
  virtual Tick now() const = 0;
};

class SteadyClock final : public Clock {
 public:
  explicit SteadyClock(Tick start = 0);
  Tick now() const override;

 private:
  std::chrono::steady_clock::time_point origin_;
  Tick start_;
};

// Moves only when told to; tests start it anywhere, across the wrap included.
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
