#include "platform/qt/label_view.h"

#include "platform/qt/qt_convert.h"

namespace z9k::qt {

LabelView::LabelView(Label& label, QWidget* parent)
    : QLabel(parent), ControlView(label), label_(label) {
  // Captions are never markup, whatever characters they hold.
  setTextFormat(Qt::PlainText);
}

void LabelView::mirrorState() {
  mirrorCommon(Background::WindowIfOwnColour);
  const QString caption = toQString(label_.caption());
  if (text() != caption) setText(caption);
  Qt::Alignment a = Qt::AlignTop;
  switch (label_.alignment()) {
    case Alignment::Left:
      a |= Qt::AlignLeft;
      break;
    case Alignment::Right:
      a |= Qt::AlignRight;
      break;
    case Alignment::Center:
      a |= Qt::AlignHCenter;
      break;
  }
  if (alignment() != a) setAlignment(a);
}

}  // namespace z9k::qt
