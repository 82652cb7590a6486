// A radio button: the buttons of one parent are exclusive, and onClick runs
// only when a button turns checked. Only the checked button of a group is a
// tab stop, so Tab lands on it.
#pragma once

#include "platform/controls/control.h"

namespace z9k {

class RadioButton final : public Control {
 public:
  static constexpr ControlKind kKind = ControlKind::RadioButton;
  explicit RadioButton(const ControlInit& init);

  bool checked() const { return checked_; }
  // Turning checked unchecks the siblings silently, then runs onClick.
  void setChecked(bool on);

  Handler onClick;

  void userRelease() override;  // checks this button

 private:
  void setState(bool on);

  bool checked_ = false;
};

}  // namespace z9k
