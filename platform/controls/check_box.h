// A check box. It is the one control whose handler also runs for a change made
// from code: setChecked runs onClick at once, and only if the state flips.
#pragma once

#include "platform/controls/control.h"

namespace z9k {

class CheckBox final : public Control {
 public:
  static constexpr ControlKind kKind = ControlKind::CheckBox;
  explicit CheckBox(const ControlInit& init) : Control(init, kKind) {}

  bool checked() const { return checked_; }
  // onClick runs once, after the change, and reads the new state.
  void setChecked(bool on);

  Handler onClick;

  void userRelease() override;  // toggles, through setChecked

 private:
  bool checked_ = false;
};

}  // namespace z9k
