// A progress bar showing percent, 0..100.
#pragma once

#include <algorithm>

#include "platform/controls/control.h"

namespace z9k {

class ProgressBar final : public Control {
 public:
  static constexpr ControlKind kKind = ControlKind::ProgressBar;
  explicit ProgressBar(const ControlInit& init) : Control(init, kKind) {}

  int percent() const { return percent_; }
  void setPercent(int p) {
    // Clamped before the comparison, so an out-of-range value that lands on the shown one repaints
    // nothing: at 100, a call with 130 becomes 100 and returns.
    p = std::clamp(p, 0, 100);
    if (p == percent_) return;
    percent_ = p;
    notifyView();
  }

 private:
  int percent_ = 0;
};

}  // namespace z9k
