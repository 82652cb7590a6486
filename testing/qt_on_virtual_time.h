// Virtual time that also runs Qt's own events while the model pauses, as the
// program's host does: for the tests of the Qt views.
#pragma once

#include <cstdint>

#include "platform/time/event_host.h"
#include "testing/virtual_host.h"

namespace z9k::test {

class QtOnVirtualTime final : public EventHost {
 public:
  explicit QtOnVirtualTime(VirtualHost& inner) : inner_(inner) {}
  void processHostEvents() override;
  void waitFor(std::uint32_t ms) override { inner_.waitFor(ms); }
  void wake() override {}
  void sleepMs(std::uint32_t ms) override { inner_.sleepMs(ms); }

 private:
  VirtualHost& inner_;
};

}  // namespace z9k::test
