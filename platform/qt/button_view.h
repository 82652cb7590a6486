// The view of a push button: a press takes the model's focus first, and the
// click (release over the button, or Space) runs the model's onClick.
#pragma once

#include <QPushButton>

#include "platform/controls/button.h"
#include "platform/qt/control_view.h"

namespace z9k::qt {

class ButtonView : public QPushButton, public ControlView {
 public:
  ButtonView(Button& button, QWidget* parent);
  QWidget& widget() override { return *this; }

 protected:
  void mirrorState() override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  Button& button_;
};

}  // namespace z9k::qt
