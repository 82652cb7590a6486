// The view of a spin-button pair: two halves in one widget that never takes
// the focus and reports press, release and leaving the held half.
#pragma once

#include <QWidget>

#include "platform/controls/spin_buttons.h"
#include "platform/qt/control_view.h"

namespace z9k::qt {

// No repeat of its own: the model repeats on its timer service.
class SpinButtonsView final : public QWidget, public ControlView {
 public:
  SpinButtonsView(SpinButtons& spin, QWidget* parent);
  QWidget& widget() override { return *this; }

 protected:
  void mirrorState() override;
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QRect halfRect(SpinHalf half) const;
  bool overHeld(QPointF at) const;

  SpinButtons& spin_;
};

}  // namespace z9k::qt
