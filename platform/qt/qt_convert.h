// Conversions between the model's values and Qt's: UTF-8 texts, character
// positions, rectangles, colours, fonts and bitmaps.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>

#include "platform/canvas/bitmap.h"
#include "platform/canvas/color.h"
#include "platform/canvas/font.h"
#include "platform/controls/geometry.h"

namespace z9k::qt {

// A model text shows up to its first zero byte.
QString toQString(std::string_view utf8);
std::string toUtf8(const QString& s);

// The model counts characters (code points); QString counts UTF-16 units.
int charsBefore(const QString& s, int utf16Pos);
int utf16Offset(const QString& s, int chars);

inline QRect toQRect(const Rect& r) {
  return {r.left, r.top, r.width, r.height};
}
inline QColor toQColor(Color c) {
  return QColor(c.r, c.g, c.b);
}

// Sizes in pixels, so text does not depend on the screen's DPI.
QFont toQFont(const Font& f);

// A view over the bitmap's pixels, no copy: valid while the bitmap is unchanged.
inline QImage imageOver(const Bitmap& b) {
  return QImage(reinterpret_cast<const uchar*>(b.data()), b.width(), b.height(),
                qsizetype(b.width()) * 4, QImage::Format_RGB32);
}

}  // namespace z9k::qt
