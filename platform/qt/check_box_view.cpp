/*
 * Presses and toggles go to the model, and the widget copies its caption and mark from there.
 */
#include "platform/qt/check_box_view.h"

#include "platform/qt/qt_convert.h"

namespace z9k::qt {

CheckBoxView::CheckBoxView(CheckBox& box, QWidget* parent)
    : QCheckBox(parent), ControlView(box), box_(box) {
  setFocusPolicy(Qt::StrongFocus);
}

void CheckBoxView::mirrorState() {
  mirrorCommon(Background::WindowIfOwnColour, Placement::Own, Ink::CaptionOnly);
  const QString caption = toQString(box_.caption());
  if (text() != caption) setText(caption);
  if (isChecked() != box_.checked()) setChecked(box_.checked());
}

void CheckBoxView::mousePressEvent(QMouseEvent* e) {
  box_.userPress();
  QCheckBox::mousePressEvent(e);
}

void CheckBoxView::nextCheckState() {
  // The base class's step is not called, so the mark changes only where mirrorState() finds it
  // differs from the model's.
  box_.userRelease();
  mirror();
}

}  // namespace z9k::qt
