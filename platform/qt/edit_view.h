// The view of an edit field: a QLineEdit whose typed characters go through the
// model's key filter first, and whose text, selection and looks follow the model.
#pragma once

#include <QLineEdit>

#include "platform/controls/edit.h"
#include "platform/qt/control_view.h"

namespace z9k::qt {

class EditView final : public QLineEdit, public ControlView {
 public:
  EditView(Edit& edit, QWidget* parent);
  QWidget& widget() override { return *this; }
  // No input method: its commits would put text in past the key filter.
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 protected:
  void mirrorState() override;
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;

 private:
  // The user moved the caret or the selection in the widget.
  void selectionToModel();
  void typeChar(QKeyEvent* e, char ch);

  Edit& edit_;
  // The widget is making a change the model already holds (a typed character)
  // or must not take (Qt's own reaction to a focus event).
  bool quiet_ = false;
  char shownPasswordChar_ = 0;
};

}  // namespace z9k::qt
