// The view of a picture: shows the model's bitmap, and reports every button
// and every move, with no button held too, to the model.
#pragma once

#include <QWidget>
#include <cstdint>

#include "platform/controls/picture.h"
#include "platform/qt/control_view.h"

namespace z9k::qt {

// Repaints once the bitmap's revision moved. Qt's implicit grab keeps the
// capture from press to release, so positions may lie outside the picture.
class PictureView final : public QWidget, public ControlView {
 public:
  PictureView(Picture& picture, QWidget* parent);
  QWidget& widget() override { return *this; }

 protected:
  void mirrorState() override;
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  // A window deactivated while a button is down keeps no grab: the release
  // may never come.
  bool event(QEvent* e) override;

 private:
  Picture& picture_;
  std::uint64_t revision_ = 0;
  const std::uint32_t* pixels_ = nullptr;
  Qt::MouseButtons buttonsDown_;
};

}  // namespace z9k::qt
