// A simulated processor on a virtual clock, with everything it sends collected
// with its arrival time, as the processor's own tests drive it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "sim/processor.h"
#include "testing/virtual_host.h"

namespace z9k::sim::test {

struct Arrival {
  Tick at;
  Bytes bytes;
};

struct Rig {
  explicit Rig(LineTiming line = {})
      : sim(
            clock,
            [this](std::uint32_t ms, std::function<void()> a) { host.schedule(ms, std::move(a)); },
            [this](std::span<const std::uint8_t> b) {
              arrivals.push_back({clock.now(), Bytes(b.begin(), b.end())});
            },
            line) {}

  void request(std::uint8_t command, Bytes payload = {}, std::uint8_t id = 0) {
    sim.receive(frame(id, command, payload));
  }

  // Lets ms pass and returns what reached the editor meanwhile, joined.
  Bytes collect(std::uint32_t ms = 2000) {
    host.sleepMs(ms);
    Bytes all;
    for (const Arrival& a : arrivals) all.insert(all.end(), a.bytes.begin(), a.bytes.end());
    arrivals.clear();
    return all;
  }

  VirtualClock clock{5000};
  VirtualHost host{clock};
  std::vector<Arrival> arrivals;
  Processor sim;
};

}  // namespace z9k::sim::test
