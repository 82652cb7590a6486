/*
 * Drives a QLineEdit with key, input method and clipboard events and checks that it and the Edit
 * model behind it stay in step. Typed characters first pass through onKeyPress, which may change a
 * character or drop it by setting it to 0; keys without a character go to the widget unfiltered.
 * Input method text reaches the model only once it is committed, and not at all while a key filter
 * is bound. SetUp shows the view and focuses the field, which the key events rely on.
 */
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <cctype>
#include <functional>

#include "tests/platform/qt/view_fixture.h"

namespace z9k {
namespace {

struct EditViewTest : test::ViewTest {
  Edit& edit = form.add<Edit>("edit", {10, 10, 100, 21});
  std::vector<int> seen;  // the characters the filter saw

  void SetUp() override {
    // The cast keeps codes above 127 positive where char is signed.
    edit.onKeyPress = [this](Control*, char& k) { seen.push_back(static_cast<unsigned char>(k)); };
    show();
    edit.setFocus();
  }
  QLineEdit& line() { return widget<QLineEdit>(edit); }
  void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(&line(), k, mods);
  }
};

// A maxLength of 0 means no limit: the rows with 0 accept all that their filter passes.
struct FilterCase {
  const char* what;
  std::function<void(char&)> filter;
  int maxLength;
  const char* typed;
  const char* expected;
};

TEST_F(EditViewTest, TypedCharactersGoThroughTheFilterIntoModelAndWidget) {
  const FilterCase cases[] = {
      {"digits only",
       [](char& k) {
         if (!std::isdigit(static_cast<unsigned char>(k))) k = 0;
       },
       0, "1a2", "12"},
      {"the filter changes the character", [](char& k) { k = char(std::toupper(k)); }, 0, "ab",
       "AB"},
      {"a full field refuses more", [](char&) {}, 3, "abcd", "abc"},
  };
  for (const FilterCase& c : cases) {
    SCOPED_TRACE(c.what);
    edit.setText("");
    edit.setMaxLength(c.maxLength);
    edit.onKeyPress = [&c](Control*, char& k) { c.filter(k); };
    QTest::keyClicks(&line(), c.typed);
    EXPECT_EQ(edit.text(), c.expected);
    EXPECT_EQ(line().text().toStdString(), c.expected);
    // The caret follows what was accepted, not what was typed: 1a2 leaves it at 2.
    EXPECT_EQ(edit.selStart(), int(std::string(c.expected).size()));
  }
}

TEST_F(EditViewTest, TheFilterSeesCharactersNotKeys) {
  edit.setText("abc");
  key(Qt::Key_Return);
  key(Qt::Key_Backspace);
  key(Qt::Key_Escape);
  key(Qt::Key_C, Qt::ControlModifier);
  key(Qt::Key_Left);    // no character: the widget moves the caret
  key(Qt::Key_Delete);  // no character, though X11 gives it the text 0x7F
  // Ctrl with a letter arrives as the letter's place in the alphabet, so Ctrl+C is 3.
  EXPECT_EQ(seen, (std::vector<int>{13, 8, 27, 3}));
}

TEST_F(EditViewTest, KeysWithoutACharacterEditTheWidgetAndTheModel) {
  edit.setText("abc");  // caret at 0
  key(Qt::Key_Delete);
  EXPECT_EQ(edit.text(), "bc");
  key(Qt::Key_End);
  // End puts the caret at 2, behind bc, and Shift+Left then selects the c, from 1 to 2.
  key(Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(edit.selStart(), 1);
  EXPECT_EQ(edit.selLength(), 1);
  QTest::keyClicks(&line(), "x");  // replaces the selection the user made
  EXPECT_EQ(edit.text(), "bx");
  EXPECT_EQ(seen, (std::vector<int>{'x'}));
}

void typeKey(QWidget& w, const QString& text) {
  // The text carries the character and the key code stays unknown. sendEvent returns after
  // delivery, so the event can live on the stack.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
  QApplication::sendEvent(&w, &press);
}

// Where the caret stands, behind any pre-edit.
int caretX(const QLineEdit& w) {
  return w.inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
}

// An empty pre-edit with a commit inserts the text and ends the composition; with both empty the
// composition is just given up.
void inputMethod(QWidget& w, const QString& preedit, const QString& commit = {}) {
  QInputMethodEvent e(preedit, {});
  e.setCommitString(commit);
  QApplication::sendEvent(&w, &e);
}

TEST_F(EditViewTest, TextBeyondLatin1GoesOnlyIntoAFieldWithoutAKeyFilter) {
  // The filtered pass has to come first, since the other clears onKeyPress and nothing binds it
  // again.
  for (bool filtered : {true, false}) {
    SCOPED_TRACE(filtered ? "key filter" : "no filter");
    if (!filtered) edit.onKeyPress = {};
    edit.setText("abc");
    edit.setSelection(3, 0);
    typeKey(line(), QStringLiteral("中"));
    inputMethod(line(), {}, QStringLiteral("文"));
    const std::string expected = filtered ? "abc" : "abc中文";
    EXPECT_EQ(edit.text(), expected);
    EXPECT_EQ(line().text().toStdString(), expected);
    // Positions count characters: 3 + 2 = 5, although the two new ones take six bytes in the UTF-8
    // text.
    EXPECT_EQ(edit.selStart(), filtered ? 3 : 5);
  }
  EXPECT_TRUE(seen.empty());
  // The widget's undo history holds the typed text, and its undo reaches the model.
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(edit.text(), "abc");
}

TEST_F(EditViewTest, APreEditShowsAsInALineEditAndOnlyItsCommitReachesTheModel) {
  edit.onKeyPress = {};
  edit.setText("Hall");
  // setText leaves the caret at 0; the last check expects to find it at this same x again.
  const int caretAtStart = caretX(line());
  edit.selectAll();
  QLineEdit plain;  // what Qt's own line edit shows for the same events
  // Same font and size, since caret positions are compared in pixels.
  plain.setFont(line().font());
  plain.resize(line().size());
  plain.setText("Hall");
  plain.selectAll();
  auto expectShownAsPlain = [&] {
    EXPECT_EQ(line().text(), plain.text());
    EXPECT_EQ(caretX(line()), caretX(plain));
    EXPECT_EQ(line().hasSelectedText(), plain.hasSelectedText());
  };
  for (const char* preedit : {"d", "da", "dating"}) {
    SCOPED_TRACE(preedit);
    inputMethod(line(), preedit);
    inputMethod(plain, preedit);
    expectShownAsPlain();
    EXPECT_EQ(edit.text(), "Hall");
    EXPECT_EQ(edit.selLength(), 4);
  }
  inputMethod(line(), {}, QStringLiteral("大厅"));
  inputMethod(plain, {}, QStringLiteral("大厅"));
  expectShownAsPlain();
  EXPECT_EQ(edit.text(), "大厅");
  EXPECT_EQ(edit.selStart(), 2);

  // A composition given up leaves the field as it was.
  edit.selectAll();
  inputMethod(line(), "x");
  inputMethod(line(), {});
  EXPECT_EQ(line().text().toStdString(), "大厅");
  EXPECT_EQ(line().selectedText().toStdString(), "大厅");
  EXPECT_EQ(edit.selLength(), 2);

  // A text set from code ends a composition and shows without its pre-edit.
  inputMethod(line(), "y");
  edit.setText("Hi");
  EXPECT_EQ(line().text(), "Hi");
  EXPECT_EQ(caretX(line()), caretAtStart);
}

// ch is the control character the filter receives for the key, and the dropping pass zeroes
// exactly that one. passed and dropped are the results with the keystroke let through and with it
// zeroed.
struct CommandCase {
  const char* what;
  Qt::Key key;
  int ch;
  std::function<void(EditViewTest&)> setup;
  // text, selected length, clipboard
  std::tuple<std::string, int, QString> passed, dropped;
};

TEST_F(EditViewTest, DroppingAKeystrokeCancelsItsCopyPasteCutUndoOrSelectAll) {
  auto selectAll = [](EditViewTest& t) {
    t.edit.setText("abc");
    t.edit.selectAll();
  };
  const CommandCase cases[] = {
      {"paste",
       Qt::Key_V,
       22,
       [&](EditViewTest& t) {
         selectAll(t);
         QGuiApplication::clipboard()->setText("zz");
       },
       {"zz", 0, "zz"},
       {"abc", 3, "zz"}},
      {"cut", Qt::Key_X, 24, selectAll, {"", 0, "abc"}, {"abc", 3, ""}},
      {"copy", Qt::Key_C, 3, selectAll, {"abc", 3, "abc"}, {"abc", 3, ""}},
      {"select all",
       Qt::Key_A,
       1,
       [](EditViewTest& t) { t.edit.setText("abc"); },
       {"abc", 3, ""},
       {"abc", 0, ""}},
      {"undo of typing",
       Qt::Key_Z,
       26,
       [](EditViewTest& t) {
         t.edit.setText("");
         // Both letters go with a single undo, so the row expects an empty field when the
         // keystroke is let through.
         QTest::keyClicks(&t.line(), "xy");
       },
       {"", 0, ""},
       {"xy", 0, ""}},
  };
  for (const CommandCase& c : cases) {
    for (bool drop : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (drop ? ", dropped" : ", let through"));
      // Cleared before setup, because the paste row fills the clipboard there, and the dropped
      // copy and cut expect it empty.
      QGuiApplication::clipboard()->clear();
      c.setup(*this);
      edit.onKeyPress = [&](Control*, char& k) {
        if (drop && k == c.ch) k = 0;
      };
      key(c.key, Qt::ControlModifier);
      const auto& [text, selected, clipboard] = drop ? c.dropped : c.passed;
      EXPECT_EQ(edit.text(), text);
      EXPECT_EQ(line().text().toStdString(), text);
      EXPECT_EQ(edit.selLength(), selected);
      EXPECT_EQ(QGuiApplication::clipboard()->text(), clipboard);
    }
  }
}

TEST_F(EditViewTest, APasteIsCutWhereItLandsToFitTheLimit) {
  edit.setText("abcd");
  edit.setMaxLength(5);
  edit.setSelection(2, 0);
  QGuiApplication::clipboard()->setText("xyz");
  key(Qt::Key_V, Qt::ControlModifier);
  // Four of five characters are taken, so only the x of xyz fits; it goes in at 2 and nothing
  // falls off the end.
  EXPECT_EQ(edit.text(), "abxcd");
  EXPECT_EQ(line().text().toStdString(), "abxcd");
  EXPECT_EQ(edit.selStart(), 3);
  EXPECT_EQ(line().cursorPosition(), 3);
}

TEST_F(EditViewTest, NoShortcutTakesACtrlLetterAwayFromTheFilter) {
  int fired = 0;
  QShortcut shortcut(QKeySequence(Qt::CTRL | Qt::Key_B), &view->window());
  // An application-wide shortcut would normally take Ctrl+B before the focused widget sees the key
  // press.
  shortcut.setContext(Qt::ApplicationShortcut);
  QObject::connect(&shortcut, &QShortcut::activated, [&] { ++fired; });
  key(Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(seen, (std::vector<int>{2}));
  EXPECT_EQ(fired, 0);
}

TEST_F(EditViewTest, PasswordFieldsShowStarsAndTakeNoInputMethodOrDrop) {
  edit.setText("abc");
  edit.setPasswordChar('*');
  EXPECT_EQ(line().displayText(), "***");
  struct Case {
    const char* what;
    char passwordChar;
    bool filtered;
    bool inputMethod;
  };
  // The first row still has the filter from SetUp; once a later row clears it, it stays cleared,
  // so the filtered row must lead.
  const Case cases[] = {
      {"key filter", 0, true, false},
      {"password", '*', false, false},
      {"plain", 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    edit.setPasswordChar(c.passwordChar);
    if (!c.filtered) edit.onKeyPress = {};
    EXPECT_EQ(line().inputMethodQuery(Qt::ImEnabled).toBool(), c.inputMethod);
    EXPECT_FALSE(line().acceptDrops());
  }
  EXPECT_EQ(line().displayText(), "abc");
}

}  // namespace
}  // namespace z9k
