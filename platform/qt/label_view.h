// The view of a label: its caption as plain text, aligned as the model says.
#pragma once

#include <QLabel>

#include "platform/controls/label.h"
#include "platform/qt/control_view.h"

namespace z9k::qt {

class LabelView final : public QLabel, public ControlView {
 public:
  LabelView(Label& label, QWidget* parent);
  QWidget& widget() override { return *this; }

 protected:
  void mirrorState() override;

 private:
  Label& label_;
};

}  // namespace z9k::qt
