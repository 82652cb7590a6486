// The view of a check box. A user toggle (click or Space) goes to the model's
// one path, which also serves setChecked from code, so onClick runs once.
#pragma once

#include <QCheckBox>

#include "platform/controls/check_box.h"
#include "platform/qt/control_view.h"

namespace z9k::qt {

class CheckBoxView final : public QCheckBox, public ControlView {
 public:
  CheckBoxView(CheckBox& box, QWidget* parent);
  QWidget& widget() override { return *this; }

 protected:
  void mirrorState() override;
  void mousePressEvent(QMouseEvent* e) override;
  // The whole control takes the click, not only the box and its caption.
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  // Qt's step for a user toggle: handed to the model, whose state the
  // widget then shows; the widget never toggles itself.
  void nextCheckState() override;

 private:
  CheckBox& box_;
};

}  // namespace z9k::qt
