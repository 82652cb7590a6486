// The view of a panel: a plain frame in the panel's colour that holds the
// children's widgets, so its visible and enabled flags mask theirs.
#pragma once

#include <QFrame>

#include "platform/controls/panel.h"
#include "platform/qt/control_view.h"

namespace z9k::qt {

class PanelView final : public QFrame, public ControlView {
 public:
  PanelView(z9k::Panel& panel, QWidget* parent);
  QWidget& widget() override { return *this; }

 protected:
  void mirrorState() override { mirrorCommon(Background::Window); }
};

}  // namespace z9k::qt
