// The view of an edit field: a QLineEdit whose typed characters go through the
// model's key filter first, and whose text, selection and looks follow the model.
#pragma once

#include <QLineEdit>
#include <optional>
#include <string>

#include "platform/controls/edit.h"
#include "platform/qt/control_view.h"

namespace z9k::qt {

class EditView final : public QLineEdit, public ControlView {
 public:
  EditView(Edit& edit, QWidget* parent);
  QWidget& widget() override { return *this; }
  // An input method only where the model takes typed text.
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
  void typeText(QKeyEvent* e);
  // Drops the pre-edit from the widget and the input method.
  void cancelComposition();

  // The model's text and selection as a composition found them.
  struct ModelText {
    std::string text;
    int selStart = 0;
    int selLength = 0;
    bool operator==(const ModelText&) const = default;
  };
  ModelText modelText() const;

  Edit& edit_;
  // The widget is making a change the model already holds (a typed character)
  // or must not take (Qt's own reaction to a focus event).
  bool quiet_ = false;
  char shownPasswordChar_ = 0;
  // Set while the widget shows an input method's pre-edit. The widget may then
  // have dropped its selection for it, so its text differs from the model's
  // until the commit; only a change of the model's own ends the composition.
  std::optional<ModelText> composingOver_;
};

}  // namespace z9k::qt
