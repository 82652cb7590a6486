// A form on a virtual clock, and an event log the tests bind handlers to.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/controls.h"
#include "testing/time_fixture.h"

namespace z9k::test {

struct ControlsTest : ::testing::Test {
  VirtualTime time;
  Form form{time.timers};
  std::vector<std::string> log;

  // A handler that logs "<sender>.<event>".
  Handler logs(const std::string& event) {
    return [this, event](Control* sender) {
      log.push_back((sender ? sender->name() : std::string("-")) + "." + event);
    };
  }
  // Logs the focus moves of c.
  void watchFocus(Control& c) {
    c.onEnter = logs("enter");
    c.onExit = logs("exit");
  }
};

using Log = std::vector<std::string>;

}  // namespace z9k::test
