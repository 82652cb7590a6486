/*
 * Turns a held press into steps: the press only arms the timer, each tick runs the half's handler,
 * and release, leaving or an unreachable control all end the hold through one path.
 */
#include "platform/controls/spin_buttons.h"

#include "platform/controls/form.h"

namespace z9k {

SpinButtons::SpinButtons(const ControlInit& init)
    : Control(init, kKind), repeat_(init.form.timers(), init.name, kFirstRepeatMs) {
  repeat_.onTimer = [this] { repeatFired(); };
}

void SpinButtons::step(SpinHalf half) {
  runHandler(half == SpinHalf::Upper ? onUpRightClick : onDownLeftClick, this);
}

void SpinButtons::endHold() {
  held_.reset();
  repeat_.stop();
  notifyView();
}

void SpinButtons::userSpinPress(SpinHalf half) {
  if (!reachable()) return;
  held_ = half;
  repeat_.stop();
  repeat_.setInterval(kFirstRepeatMs);
  repeat_.start();
  notifyView();
}

void SpinButtons::repeatFired() {
  // Hidden or disabled while held: the capture is gone.
  if (!held_ || !reachable()) return endHold();
  // The first tick comes after 400 ms; from then on the interval is 100 ms.
  if (repeat_.interval() != kRepeatMs) repeat_.setInterval(kRepeatMs);
  step(*held_);
}

void SpinButtons::userSpinRelease(bool overButton) {
  if (!held_) return;
  // Copied out first, because endHold() clears held_ before the last step.
  const SpinHalf half = *held_;
  endHold();
  if (overButton && reachable()) step(half);
}

void SpinButtons::userSpinLeave() {
  if (held_) endHold();
}

}  // namespace z9k
