// Millisecond tick sources: the steady clock here, a virtual one for the tests in
// testing/. The tick is 32 bits wide and wraps, as the link's waits expect.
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

}  // namespace z9k
