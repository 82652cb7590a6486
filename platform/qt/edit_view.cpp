#include "platform/qt/edit_view.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include "platform/qt/key_char.h"
#include "platform/qt/qt_convert.h"

namespace z9k::qt {

namespace {

// Characters the model's field applies itself: printable ones and Backspace.
bool editsText(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  return byte == 8 || (byte >= 0x20 && byte != 0x7F);
}

Qt::Alignment toQt(Alignment a) {
  switch (a) {
    case Alignment::Right:
      return Qt::AlignRight | Qt::AlignVCenter;
    case Alignment::Center:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case Alignment::Left:
      break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace

EditView::EditView(Edit& edit, QWidget* parent)
    : QLineEdit(parent), ControlView(edit), edit_(edit) {
  setFocusPolicy(Qt::StrongFocus);
  // A drop would put text in past the key filter.
  setAcceptDrops(false);
  // Edits the widget makes itself: Delete, and paste, cut or undo once the
  // filter let their keystroke through.
  connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (quiet_) return;
    edit_.userEdit(toUtf8(t), charsBefore(t, cursorPosition()));
    mirror();
  });
  connect(this, &QLineEdit::cursorPositionChanged, this, [this] { selectionToModel(); });
  connect(this, &QLineEdit::selectionChanged, this, [this] { selectionToModel(); });
}

void EditView::selectionToModel() {
  if (quiet_) return;
  const QString t = text();
  if (toUtf8(t) != edit_.text()) return;  // mid-edit: textEdited brings the caret
  const int from = hasSelectedText() ? selectionStart() : cursorPosition();
  const int to = from + (hasSelectedText() ? selectionLength() : 0);
  const int start = charsBefore(t, from);
  edit_.setSelection(start, charsBefore(t, to) - start);
}

EditView::ModelText EditView::modelText() const {
  return {edit_.text(), edit_.selStart(), edit_.selLength()};
}

void EditView::mirrorState() {
  if (quiet_) return;  // whoever set it mirrors when done
  mirrorCommon(Background::Base);
  if (composingOver_ && *composingOver_ != modelText()) cancelComposition();
  const QString t = toQString(edit_.text());
  if (!composingOver_ && text() != t) setText(t);

  const char password = edit_.passwordChar();
  const EchoMode echo = password ? Password : Normal;
  if (echoMode() != echo) setEchoMode(echo);
  if (password != shownPasswordChar_) {
    shownPasswordChar_ = password;
    setStyleSheet(password ? QStringLiteral("QLineEdit { lineedit-password-character: %1; }")
                                 .arg(int(static_cast<unsigned char>(password)))
                           : QString());
  }
  if (alignment() != toQt(edit_.alignment())) setAlignment(toQt(edit_.alignment()));

  // Any selection change would commit the pre-edit.
  if (composingOver_) return;
  // A field out of focus keeps its selection in the model but shows none.
  const int from = utf16Offset(t, edit_.selStart());
  const int to = edit_.focused() ? utf16Offset(t, edit_.selStart() + edit_.selLength()) : from;
  const int shownFrom = hasSelectedText() ? selectionStart() : cursorPosition();
  const int shownLength = hasSelectedText() ? selectionLength() : 0;
  if (shownFrom != from || shownLength != to - from) {
    if (to == from) {
      deselect();
      setCursorPosition(from);
    } else {
      setSelection(from, to - from);
    }
  }
}

QVariant EditView::inputMethodQuery(Qt::InputMethodQuery query) const {
  if (query == Qt::ImEnabled) return edit_.takesTypedText();
  return QLineEdit::inputMethodQuery(query);
}

// The pre-edit is the widget's alone; the model sees only the commit.
void EditView::inputMethodEvent(QInputMethodEvent* e) {
  if (!edit_.takesTypedText()) {
    e->ignore();
    return;
  }
  const QString committed = e->commitString();
  {
    const QScopedValueRollback quiet(quiet_, true);
    if (!committed.isEmpty()) edit_.userText(toUtf8(committed));
    QLineEdit::inputMethodEvent(e);
  }
  composingOver_.reset();
  if (!e->preeditString().isEmpty()) {
    composingOver_ = modelText();
    // Past a commit the widget must hold the model's text. Where the model
    // took less, or the input method replaced text around the caret, which
    // the model does not do, the new pre-edit goes and the model's text shows.
    const bool changed = !committed.isEmpty() || e->replacementLength() > 0;
    if (changed && toUtf8(text()) != edit_.text()) cancelComposition();
  }
  mirror();
}

// Before the mirror moves the widget's caret, which would commit the pre-edit.
void EditView::cancelComposition() {
  composingOver_.reset();
  QGuiApplication::inputMethod()->reset();
  QInputMethodEvent none;
  const QScopedValueRollback quiet(quiet_, true);
  QLineEdit::inputMethodEvent(&none);
}

bool EditView::event(QEvent* e) {
  // No shortcut may take a character away from the key filter.
  if (e->type() == QEvent::ShortcutOverride &&
      keyCharOf(static_cast<QKeyEvent&>(*e)).kind != KeyChar::Kind::None) {
    e->accept();
    return true;
  }
  return QLineEdit::event(e);
}

void EditView::keyPressEvent(QKeyEvent* e) {
  const KeyChar k = keyCharOf(*e);
  switch (k.kind) {
    case KeyChar::Kind::None:
      QLineEdit::keyPressEvent(e);
      return;
    case KeyChar::Kind::Text:
      typeText(e);
      return;
    case KeyChar::Kind::Char:
      typeChar(e, k.ch);
      return;
  }
}

void EditView::typeChar(QKeyEvent* e, char ch) {
  selectionToModel();
  char reached;
  {
    const QScopedValueRollback quiet(quiet_, true);
    reached = edit_.userKey(ch);
    // The widget makes the same edit the model made, so its undo history
    // holds it; the mirror below settles any difference.
    if (reached != 0 && editsText(reached)) {
      if (reached == ch) {
        QLineEdit::keyPressEvent(e);
      } else if (reached == 8) {
        backspace();
      } else {
        insert(QString(QChar(static_cast<unsigned char>(reached))));
      }
    }
  }
  if (reached == ch && !editsText(ch)) {
    // Enter, Esc or Ctrl+letter let through: the widget's own copy, paste,
    // cut, undo or select all, which reach the model as edits.
    QLineEdit::keyPressEvent(e);
  } else {
    e->accept();  // dropped, or already typed
  }
  mirror();
}

void EditView::typeText(QKeyEvent* e) {
  selectionToModel();
  {
    const QScopedValueRollback quiet(quiet_, true);
    const std::string before = edit_.text();
    edit_.userText(toUtf8(e->text()));
    // As for a character: the widget's undo history holds the edit.
    if (edit_.text() != before) QLineEdit::keyPressEvent(e);
  }
  e->accept();
  mirror();
}

void EditView::mousePressEvent(QMouseEvent* e) {
  edit_.userPress();
  QLineEdit::mousePressEvent(e);
}

void EditView::mouseReleaseEvent(QMouseEvent* e) {
  QLineEdit::mouseReleaseEvent(e);
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
    edit_.userRelease();
  }
}

// No focus event moves the model's focus: deactivation and popups are not
// focus moves, and the real ones (click, Tab, setFocus) reach the model before
// Qt's focus follows. Qt's reactions to them (deselecting on the way out) stay
// in the widget, and the mirror puts the model's state back.
void EditView::focusInEvent(QFocusEvent* e) {
  {
    const QScopedValueRollback quiet(quiet_, true);
    QLineEdit::focusInEvent(e);
  }
  mirror();
}

void EditView::focusOutEvent(QFocusEvent* e) {
  {
    const QScopedValueRollback quiet(quiet_, true);
    QLineEdit::focusOutEvent(e);
  }
  mirror();
}

}  // namespace z9k::qt
