// A virtual clock, its timers, host and pump, wired together for the tests,
// benchmarks and fuzzers that run the program on virtual time.
#pragma once

#include "platform/time/event_pump.h"
#include "testing/virtual_host.h"

namespace z9k::test {

struct VirtualTime {
  explicit VirtualTime(Tick start = 1000) : clock(start) {}
  VirtualClock clock;
  TimerService timers{clock};
  VirtualHost host{clock};
  EventPump pump{timers, host};
};

}  // namespace z9k::test
