// A push button with a caption and onClick. The user's click focuses the
// button before the handler runs; click() from code leaves the focus alone.
#pragma once

#include "platform/controls/control.h"

namespace z9k {

class Button : public Control {
 public:
  static constexpr ControlKind kKind = ControlKind::Button;
  explicit Button(const ControlInit& init) : Control(init, kKind) {}

  Handler onClick;
  void click() { runHandler(onClick, this); }

  void userRelease() override {
    if (reachable()) click();
  }

 protected:
  Button(const ControlInit& init, ControlKind kind) : Control(init, kind) {}
};

}  // namespace z9k
