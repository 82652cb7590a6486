/*
 * A click and a change from code share setChecked, which notifies the view before OnClick.
 */
#include "platform/controls/check_box.h"

namespace z9k {

void CheckBox::setChecked(bool on) {
  if (on == checked_) return;
  checked_ = on;
  notifyView();
  runHandler(onClick, this);
}

void CheckBox::userRelease() {
  if (reachable()) setChecked(!checked_);
}

}  // namespace z9k
