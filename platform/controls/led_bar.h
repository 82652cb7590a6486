// A vertical LED bar meter: position 0..100 over three colour sections, the
// first ending at 72 and the second at 90.
#pragma once

#include <algorithm>
#include <array>

#include "platform/canvas/color.h"
#include "platform/controls/control.h"

namespace z9k {

struct LedSection {
  int end;  // the last position the section covers
  Color color;
};

class LedBar final : public Control {
 public:
  static constexpr ControlKind kKind = ControlKind::LedBar;
  static constexpr int kPositionMax = 100;
  static constexpr std::array<LedSection, 3> kSections{{
      {72, rgb(0, 255, 0)},
      {90, rgb(255, 255, 0)},
      {kPositionMax, rgb(255, 0, 0)},
  }};

  explicit LedBar(const ControlInit& init) : Control(init, kKind) {}

  int position() const { return position_; }
  void setPosition(int p) {
    p = std::clamp(p, 0, kPositionMax);
    if (p == position_) return;
    position_ = p;
    notifyView();
  }

 private:
  int position_ = 0;
};

}  // namespace z9k
