// The view of a drop-down list: a QComboBox that reports only the user's picks,
// and takes the wheel only while the list holds the model's focus.
#pragma once

#include <QComboBox>

#include "platform/controls/combo_box.h"
#include "platform/qt/control_view.h"

namespace z9k::qt {

class ComboBoxView final : public QComboBox, public ControlView {
 public:
  ComboBoxView(ComboBox& list, QWidget* parent);
  QWidget& widget() override { return *this; }

 protected:
  void mirrorState() override;
  void mousePressEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  ComboBox& list_;
};

}  // namespace z9k::qt
