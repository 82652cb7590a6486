/*
 * Links a Qt button to its model: presses and clicks go to the model, and mirrorState() brings the
 * caption back.
 */
#include "platform/qt/button_view.h"

#include "platform/qt/qt_convert.h"

namespace z9k::qt {

ButtonView::ButtonView(Button& button, QWidget* parent)
    : QPushButton(parent), ControlView(button), button_(button) {
  setFocusPolicy(Qt::StrongFocus);
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] { button_.userRelease(); });
}

void ButtonView::mirrorState() {
  mirrorCommon(Background::Button);
  const QString caption = toQString(button_.caption());
  if (text() != caption) setText(caption);
}

void ButtonView::mousePressEvent(QMouseEvent* e) {
  // Runs ahead of Qt's own press handling, so the model's focus move precedes the click.
  button_.userPress();
  QPushButton::mousePressEvent(e);
}

}  // namespace z9k::qt
