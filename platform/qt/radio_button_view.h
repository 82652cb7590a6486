// The view of a radio button. Qt's own exclusivity is off: the model unchecks
// the siblings, runs onClick only on the change to checked, and the views follow.
#pragma once

#include <QRadioButton>

#include "platform/controls/radio_button.h"
#include "platform/qt/control_view.h"

namespace z9k::qt {

class RadioButtonView final : public QRadioButton, public ControlView {
 public:
  RadioButtonView(RadioButton& button, QWidget* parent);
  QWidget& widget() override { return *this; }

 protected:
  void mirrorState() override;
  void mousePressEvent(QMouseEvent* e) override;
  // The whole control takes the click, not only the box and its caption.
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  // The arrow keys move to the next button of the group and check it.
  void keyPressEvent(QKeyEvent* e) override;
  // A user's click or Space: the model checks the button (a checked one stays
  // as it is), where Qt would toggle it.
  void nextCheckState() override;

 private:
  RadioButton& button_;
};

}  // namespace z9k::qt
