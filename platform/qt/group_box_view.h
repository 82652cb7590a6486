// The view of a group box: a QGroupBox with the caption as its title; the
// children's widgets nest in it, so its visible and enabled flags mask theirs.
#pragma once

#include <QGroupBox>

#include "platform/controls/group_box.h"
#include "platform/qt/control_view.h"

namespace z9k::qt {

class GroupBoxView final : public QGroupBox, public ControlView {
 public:
  GroupBoxView(GroupBox& box, QWidget* parent);
  QWidget& widget() override { return *this; }

 protected:
  void mirrorState() override;

 private:
  GroupBox& box_;
};

}  // namespace z9k::qt
