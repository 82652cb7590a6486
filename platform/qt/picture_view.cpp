#include "platform/qt/picture_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <optional>

#include "platform/qt/qt_convert.h"

namespace z9k::qt {

namespace {

std::optional<MouseButton> modelButton(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton:
      return MouseButton::Left;
    case Qt::RightButton:
      return MouseButton::Right;
    case Qt::MiddleButton:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

ShiftState shiftOf(const QMouseEvent& e) {
  ShiftState s = 0;
  const Qt::KeyboardModifiers m = e.modifiers();
  if (m & Qt::ShiftModifier) s |= Shift;
  if (m & Qt::AltModifier) s |= Alt;
  if (m & Qt::ControlModifier) s |= Ctrl;
  const Qt::MouseButtons held = e.buttons();
  if (held & Qt::LeftButton) s |= LeftHeld;
  if (held & Qt::RightButton) s |= RightHeld;
  if (held & Qt::MiddleButton) s |= MiddleHeld;
  return s;
}

// Whole pixels, rounded down, also left of and above the picture.
int floorOf(qreal v) {
  return int(std::floor(v));
}

}  // namespace

PictureView::PictureView(Picture& picture, QWidget* parent)
    : QWidget(parent), ControlView(picture), picture_(picture) {
  setFocusPolicy(Qt::NoFocus);
  // Moves with no button held, which Qt reports only with tracking on.
  setMouseTracking(true);
}

void PictureView::mirrorState() {
  mirrorCommon(Background::None);
  const Bitmap& b = picture_.bitmap();
  // A burst of drawing before the next paint shows only its last state.
  if (b.revision() != revision_ || b.data() != pixels_) {
    revision_ = b.revision();
    pixels_ = b.data();
    update();
  }
}

void PictureView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, imageOver(picture_.bitmap()));
}

void PictureView::mousePressEvent(QMouseEvent* e) {
  buttonsDown_ = e->buttons();
  if (auto b = modelButton(e->button())) {
    picture_.userMouseDown(*b, shiftOf(*e), floorOf(e->position().x()), floorOf(e->position().y()));
  }
}

void PictureView::mouseMoveEvent(QMouseEvent* e) {
  picture_.userMouseMove(shiftOf(*e), floorOf(e->position().x()), floorOf(e->position().y()));
}

void PictureView::mouseReleaseEvent(QMouseEvent* e) {
  buttonsDown_ = e->buttons();
  if (auto b = modelButton(e->button())) {
    picture_.userMouseUp(*b, shiftOf(*e), floorOf(e->position().x()), floorOf(e->position().y()));
  }
}

bool PictureView::event(QEvent* e) {
  if (e->type() == QEvent::WindowDeactivate && buttonsDown_ != Qt::NoButton) {
    buttonsDown_ = Qt::NoButton;
    picture_.userCaptureLost();
  }
  return QWidget::event(e);
}

}  // namespace z9k::qt
