/*
 * Draws two stacked arrow buttons and turns left-button mouse events into the model's press, leave
 * and release calls. Which half is held is kept in the model alone; painting and the hit tests
 * read it from there. Both use the same rectangles, so what is drawn is what reacts.
 */
#include "platform/qt/spin_buttons_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include "platform/qt/qt_convert.h"

namespace z9k::qt {

SpinButtonsView::SpinButtonsView(SpinButtons& spin, QWidget* parent)
    : QWidget(parent), ControlView(spin), spin_(spin) {
  setFocusPolicy(Qt::NoFocus);
}

QRect SpinButtonsView::halfRect(SpinHalf half) const {
  // An odd pixel goes to the lower half: a height of 21 gives 10 above and 11 below.
  const int upper = height() / 2;
  return half == SpinHalf::Upper ? QRect(0, 0, width(), upper)
                                 : QRect(0, upper, width(), height() - upper);
}

bool SpinButtonsView::overHeld(QPointF at) const {
  return spin_.held() && halfRect(*spin_.held()).contains(at.toPoint());
}

void SpinButtonsView::mirrorState() {
  mirrorCommon(Background::None);
  update();  // the held half shows pressed
}

void SpinButtonsView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QColor face = toQColor(spin_.color());
  const QColor arrow = isEnabled() ? QColor(Qt::black) : face.darker(160);
  for (SpinHalf half : {SpinHalf::Upper, SpinHalf::Lower}) {
    const QRect r = halfRect(half);
    const bool down = spin_.held() == half;
    p.fillRect(r, down ? face.darker(115) : face);
    // Light top and left edges look raised; swapping the two shades makes the held half look
    // sunken.
    p.setPen(down ? face.darker(200) : face.lighter(130));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(down ? face.lighter(130) : face.darker(200));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    const QPoint c = r.center();
    // The sign turns the triangle: for the upper half the base lies at c.y() + 1 and the tip at
    // c.y() - 2.
    const int dy = half == SpinHalf::Upper ? -1 : 1;
    const QPolygon tip({QPoint(c.x() - 3, c.y() - dy), QPoint(c.x() + 3, c.y() - dy),
                        QPoint(c.x(), c.y() + 2 * dy)});
    p.setPen(arrow);
    p.setBrush(arrow);
    p.drawPolygon(tip);
  }
}

void SpinButtonsView::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const bool upper = halfRect(SpinHalf::Upper).contains(e->position().toPoint());
  spin_.userSpinPress(upper ? SpinHalf::Upper : SpinHalf::Lower);
}

void SpinButtonsView::mouseMoveEvent(QMouseEvent* e) {
  // Moving into the other half counts as leaving too, since only the held half is tested.
  if (spin_.held() && !overHeld(e->position())) spin_.userSpinLeave();
}

void SpinButtonsView::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && spin_.held()) spin_.userSpinRelease(overHeld(e->position()));
}

}  // namespace z9k::qt
