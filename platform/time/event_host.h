// What the event pump waits on: Qt's event loop in the program, the virtual
// clock with scripted arrivals in tests.
#pragma once

#include <cstdint>

namespace z9k {

class EventHost {
 public:
  virtual ~EventHost() = default;
  // Runs what the host itself has waiting (user input and paint in Qt).
  virtual void processHostEvents() = 0;
  // Blocks for at most ms, or until wake() or a host event arrives.
  virtual void waitFor(std::uint32_t ms) = 0;
  // Thread-safe: something was posted to the pump.
  virtual void wake() = 0;
  // Blocks for ms without processing anything.
  virtual void sleepMs(std::uint32_t ms) = 0;
};

}  // namespace z9k
