#include "platform/qt/key_char.h"

#include <QKeyEvent>

namespace z9k::qt {

KeyChar keyCharOf(const QKeyEvent& e) {
  auto typed = [](int c) { return KeyChar{KeyChar::Kind::Char, char(c)}; };
  switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return typed(13);
    case Qt::Key_Backspace:
      return typed(8);
    case Qt::Key_Escape:
      return typed(27);
    default:
      break;
  }
  const Qt::KeyboardModifiers mods = e.modifiers();
  const bool ctrl = mods & Qt::ControlModifier;
  const bool alt = mods & (Qt::AltModifier | Qt::MetaModifier);
  // Ctrl+Alt is AltGr on some keyboards, and types what its text says.
  if (ctrl && !alt) {
    if (e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z) return typed(e.key() - Qt::Key_A + 1);
    return {};
  }
  if (alt && !ctrl) return {};
  const QString text = e.text();
  if (text.isEmpty()) return {};
  // Delete has the text "\x7f" on X11; it deletes rather than types.
  const char16_t first = text.front().unicode();
  if (first < 0x20 || first == 0x7F) return {};
  if (text.size() != 1 || first > 0xFF) return {KeyChar::Kind::Text, 0};
  return typed(first);
}

}  // namespace z9k::qt
