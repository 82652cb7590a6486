// The view of an LED bar meter: a vertical bar lit from the bottom up to the
// position, in three sections (green, yellow, red), the rest of each dimmed.
#pragma once

#include <QWidget>

#include "platform/controls/led_bar.h"
#include "platform/qt/control_view.h"

namespace z9k::qt {

class LedBarView final : public QWidget, public ControlView {
 public:
  LedBarView(LedBar& bar, QWidget* parent);
  QWidget& widget() override { return *this; }

  // The position last mirrored, which the widget paints.
  int shownPosition() const { return shown_; }

 protected:
  void mirrorState() override;
  void paintEvent(QPaintEvent*) override;

 private:
  int shown_ = 0;
};

}  // namespace z9k::qt
