#include "platform/qt/led_bar_view.h"

#include <QPainter>
#include <algorithm>

#include "platform/qt/qt_convert.h"

namespace z9k::qt {

LedBarView::LedBarView(LedBar& bar, QWidget* parent) : QWidget(parent), ControlView(bar) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void LedBarView::mirrorState() {
  mirrorCommon(Background::None);
  const int p = static_cast<const LedBar&>(control()).position();
  if (p != shown_) {
    shown_ = p;
    update();
  }
}

void LedBarView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int h = height();
  // The top row of level v, counted from the bottom.
  auto rowOf = [h](int v) { return h - (v * h + LedBar::kPositionMax / 2) / LedBar::kPositionMax; };
  int start = 0;
  for (const LedSection& s : LedBar::kSections) {
    const QColor lit = toQColor(s.color);
    const QColor dim = lit.darker(400);
    const int litEnd = std::clamp(shown_, start, s.end);
    painter.fillRect(QRect(QPoint(0, rowOf(litEnd)), QPoint(width() - 1, rowOf(start) - 1)), lit);
    painter.fillRect(QRect(QPoint(0, rowOf(s.end)), QPoint(width() - 1, rowOf(litEnd) - 1)), dim);
    start = s.end;
  }
}

}  // namespace z9k::qt
