/*
 * Shows a model radio button and hands presses, clicks and arrow keys to the model. The checked
 * state changes there first and is then copied back to the widget.
 */
#include "platform/qt/radio_button_view.h"

#include <QKeyEvent>
#include <vector>

#include "platform/controls/container.h"
#include "platform/qt/qt_convert.h"

namespace z9k::qt {

RadioButtonView::RadioButtonView(RadioButton& button, QWidget* parent)
    : QRadioButton(parent), ControlView(button), button_(button) {
  // Qt's exclusive group refuses to uncheck its checked button from code.
  setAutoExclusive(false);
  setFocusPolicy(Qt::StrongFocus);
}

void RadioButtonView::mirrorState() {
  mirrorCommon(Background::WindowIfOwnColour, Placement::Own, Ink::CaptionOnly);
  const QString caption = toQString(button_.caption());
  if (text() != caption) setText(caption);
  if (isChecked() != button_.checked()) setChecked(button_.checked());
}

void RadioButtonView::mousePressEvent(QMouseEvent* e) {
  button_.userPress();
  QRadioButton::mousePressEvent(e);
}

void RadioButtonView::nextCheckState() {
  // The base class is not called, so the model alone decides the check mark, and mirror() shows
  // the result.
  button_.userRelease();
  mirror();
}

void RadioButtonView::keyPressEvent(QKeyEvent* e) {
  int step = 0;
  switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      step = -1;
      break;
    case Qt::Key_Down:
    case Qt::Key_Right:
      step = 1;
      break;
    default:
      QRadioButton::keyPressEvent(e);
      return;
  }
  e->accept();
  std::vector<RadioButton*> group;
  for (Control* c : button_.parent()->children()) {
    if (auto* r = dynamic_cast<RadioButton*>(c)) group.push_back(r);
  }
  const int n = int(group.size());
  // The search has no end test: it relies on button_ being among its parent's children.
  int at = 0;
  while (group[std::size_t(at)] != &button_) ++at;
  for (int i = 1; i < n; ++i) {
    // Wraps at both ends: with three buttons, at = 0 and step = -1, i = 1 gives (-1 % 3 + 3) % 3 =
    // 2.
    RadioButton& next = *group[std::size_t(((at + step * i) % n + n) % n)];
    if (!next.canFocus()) continue;
    // The focus moves first, so a focused field's exit runs before the click.
    if (next.setFocus()) next.userRelease();
    break;
  }
}

}  // namespace z9k::qt
