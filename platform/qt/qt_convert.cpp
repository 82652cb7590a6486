/*
 * Converts texts, fonts and text positions between the model and Qt, counting a surrogate pair as
 * one character.
 */
#include "platform/qt/qt_convert.h"

#include "platform/text/utf8.h"

namespace z9k::qt {

QString toQString(std::string_view utf8) {
  utf8 = utf8::untilNul(utf8);
  return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

std::string toUtf8(const QString& s) {
  return s.toStdString();
}

int charsBefore(const QString& s, int utf16Pos) {
  int n = 0;
  for (int i = 0; i < utf16Pos && i < s.size(); ++i) {
    // A pair counts at its high half: for an emoji followed by "a", position 3 gives 2 characters.
    if (!s.at(i).isLowSurrogate()) ++n;
  }
  return n;
}

int utf16Offset(const QString& s, int chars) {
  int i = 0;
  while (chars > 0 && i < s.size()) {
    ++i;
    if (i < s.size() && s.at(i).isLowSurrogate()) ++i;
    --chars;
  }
  return i;
}

QFont toQFont(const Font& f) {
  QFont q(QString::fromStdString(f.family));
  q.setPixelSize(f.pixelSize());
  q.setBold(f.bold);
  return q;
}

}  // namespace z9k::qt
