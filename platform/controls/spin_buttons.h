// A vertical pair of spin buttons that never takes the focus. A half fires on
// release, and keeps firing while held; the repeat runs on the timer service
// rather than in the view, so tests drive it on the virtual clock.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/controls/control.h"
#include "platform/time/timer.h"

namespace z9k {

enum class SpinHalf { Upper, Lower };

class SpinButtons final : public Control {
 public:
  static constexpr ControlKind kKind = ControlKind::SpinButtons;
  static constexpr std::uint32_t kFirstRepeatMs = 400;
  static constexpr std::uint32_t kRepeatMs = 100;
  explicit SpinButtons(const ControlInit& init);

  Handler onUpRightClick;   // upper button
  Handler onDownLeftClick;  // lower button

  // The view reports only these; the model does the repeat.
  void userSpinPress(SpinHalf half);
  // One more event if released over the held half, none if away from it.
  void userSpinRelease(bool overButton);
  // The pointer left the held half: the hold ends with no further event.
  void userSpinLeave();

  std::optional<SpinHalf> held() const { return held_; }

 private:
  void step(SpinHalf half);
  void repeatFired();
  void endHold();

  Timer repeat_;
  std::optional<SpinHalf> held_;
};

}  // namespace z9k
