// Text is the one thing the canvas leaves to Qt: QPainter draws onto the
// bitmap's own pixels through a QImage that wraps them.
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include "platform/canvas/canvas.h"

namespace z9k {
namespace {

QString toQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

QFont toQFont(const Font& f) {
  QFont q(QString::fromStdString(f.family));
  q.setPixelSize(f.pixelSize());  // pixels, not points: independent of the screen's dpi
  q.setBold(f.bold);
  // Hard-edged glyphs: ink is exactly the font colour and the same on every machine.
  q.setStyleStrategy(QFont::NoAntialias);
  q.setHintingPreference(QFont::PreferFullHinting);
  return q;
}

}  // namespace

int Canvas::textWidth(std::string_view utf8) const {
  return QFontMetrics(toQFont(font)).horizontalAdvance(toQString(utf8));
}

int Canvas::textHeight(std::string_view) const {
  return QFontMetrics(toQFont(font)).height();
}

void Canvas::textOut(int x, int y, std::string_view utf8) {
  const QString text = toQString(utf8);
  const QFont qfont = toQFont(font);
  const QFontMetrics metrics(qfont);
  const std::int64_t w = metrics.horizontalAdvance(text), h = metrics.height();
  // Skipped whole when out of sight, so Qt never sees far-away coordinates.
  if (x >= target_.width() || y >= target_.height() || x + w <= 0 || y + h <= 0) return;

  QImage image(reinterpret_cast<uchar*>(target_.data()), target_.width(), target_.height(),
               qsizetype(target_.width()) * 4, QImage::Format_RGB32);
  QPainter painter(&image);
  if (brush.style == BrushStyle::Solid)
    painter.fillRect(QRect(x, y, int(w), int(h)),
                     QColor(brush.color.r, brush.color.g, brush.color.b));
  painter.setFont(qfont);
  painter.setPen(QColor(font.color.r, font.color.g, font.color.b));
  painter.drawText(QPoint(x, y + metrics.ascent()), text);
  painter.end();
  target_.touch();
}

}  // namespace z9k
