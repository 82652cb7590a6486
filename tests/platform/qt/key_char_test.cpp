/*
 * Checks how keyCharOf sorts a Qt key press into a one-byte character, a text that does not fit
 * one, or nothing. One table gives key, modifiers and event text with the expected result, and a
 * single loop builds each event and compares kind and character.
 */
#include "platform/qt/key_char.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QKeyEvent>

namespace z9k::qt {
namespace {

using Kind = KeyChar::Kind;

struct KeyCase {
  const char* what;
  int key;
  Qt::KeyboardModifiers mods;
  QString text;
  Kind kind;
  // Expected character as a value from 0 to 255, and 0 for the kinds that carry none.
  int ch;
};

// Key events need the application's keyboard device.
struct KeyCharTest : ::testing::Test {
  // Qt refers to argc and argv for as long as the application lives, so they are members declared
  // before app and are destroyed after it.
  int argc = 1;
  char name[8] = "qt-test";
  char* argv[1] = {name};
  QGuiApplication app{argc, argv};
};

TEST_F(KeyCharTest, KeysTypeTheFiltersCharacters) {
  // Ctrl with a letter gives the letter's place in the alphabet whatever text comes along: V is
  // the 22nd, so the text v still yields 22. Ctrl+Alt with a printable text keeps that text, while
  // Alt alone yields nothing.
  const KeyCase cases[] = {
      {"Return", Qt::Key_Return, Qt::NoModifier, "\r", Kind::Char, 13},
      {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", Kind::Char, 13},
      {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", Kind::Char, 8},
      {"Esc", Qt::Key_Escape, Qt::NoModifier, "\x1b", Kind::Char, 27},
      {"Ctrl+A as X11 sends it", Qt::Key_A, Qt::ControlModifier, "\x01", Kind::Char, 1},
      {"Ctrl+V with a plain text", Qt::Key_V, Qt::ControlModifier, "v", Kind::Char, 22},
      {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "\x1a", Kind::Char, 26},
      {"printable", Qt::Key_A, Qt::ShiftModifier, "A", Kind::Char, 'A'},
      {"space", Qt::Key_Space, Qt::NoModifier, " ", Kind::Char, ' '},
      {"keypad digit", Qt::Key_5, Qt::KeypadModifier, "5", Kind::Char, '5'},
      {"Latin-1 letter", Qt::Key_Eacute, Qt::NoModifier, QString(QChar(0xE9)), Kind::Char, 0xE9},
      {"AltGr as Ctrl+Alt", Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, "@", Kind::Char,
       '@'},
      {"beyond Latin-1", Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x4E2D)), Kind::Text, 0},
      {"two UTF-16 units", Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\U0001F600"),
       Kind::Text, 0},
      {"Delete, whose text is 0x7F", Qt::Key_Delete, Qt::NoModifier, "\x7f", Kind::None, 0},
      {"arrow", Qt::Key_Left, Qt::NoModifier, "", Kind::None, 0},
      {"Alt+letter", Qt::Key_X, Qt::AltModifier, "x", Kind::None, 0},
      {"Ctrl+digit", Qt::Key_1, Qt::ControlModifier, "1", Kind::None, 0},
      {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t", Kind::None, 0},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    const QKeyEvent e(QEvent::KeyPress, c.key, c.mods, c.text);
    const KeyChar k = keyCharOf(e);
    EXPECT_EQ(k.kind, c.kind);
    // Where char is signed, 0xE9 would widen to -23 and not equal the table's 233.
    EXPECT_EQ(static_cast<unsigned char>(k.ch), c.ch);
  }
}

}  // namespace
}  // namespace z9k::qt
