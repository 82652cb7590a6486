// A static text: its caption, set from code without any handler.
#pragma once

#include "platform/controls/control.h"

namespace z9k {

class Label final : public Control {
 public:
  static constexpr ControlKind kKind = ControlKind::Label;
  explicit Label(const ControlInit& init) : Control(init, kKind) {}

  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a) {
    if (a == alignment_) return;
    alignment_ = a;
    notifyView();
  }

 private:
  Alignment alignment_ = Alignment::Left;
};

}  // namespace z9k
