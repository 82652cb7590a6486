/*
 * Clicks and code share setChecked(), which keeps at most one button of a parent checked.
 * Unchecking the checked one leaves none.
 */
#include "platform/controls/radio_button.h"

#include "platform/controls/container.h"

namespace z9k {

RadioButton::RadioButton(const ControlInit& init) : Control(init, kKind) {
  setTabStopSilently(false);
}

void RadioButton::setState(bool on) {
  checked_ = on;
  setTabStopSilently(on);
  notifyView();
}

void RadioButton::setChecked(bool on) {
  if (on == checked_) return;
  if (!on) return setState(false);
  for (Control* c : parent()->children()) {
    auto* other = dynamic_cast<RadioButton*>(c);
    if (other && other != this && other->checked_) other->setState(false);
  }
  // The siblings are already unchecked here, so OnClick sees the group in its final state.
  setState(true);
  runHandler(onClick, this);
}

void RadioButton::userRelease() {
  if (reachable()) setChecked(true);
}

}  // namespace z9k
