/*
 * Drives Edit fields by keys, whole texts, view edits and clicks, and checks the text, caret and
 * selection that result. A key passes onKeyPress first, which may replace it or drop it by setting
 * it to 0; the length limit and the charset then decide whether it goes in. Text set by code is
 * not held to the limit. Table cases share the fixture's form, each adding a control with a number
 * in its name.
 */
#include <functional>

#include "tests/platform/controls/controls_fixture.h"

namespace z9k {
namespace {

using test::ControlsTest;
using test::Log;

// The key filter of the delay fields: Backspace, Enter, ".", digits; Enter is
// taken by the handler itself.
void delayFilter(Control*, char& key) {
  const bool digit = key >= '0' && key <= '9';
  if (!(digit || key == '.' || key == '\b' || key == '\r')) key = 0;
  // Enter passes the test above and is cleared here, so userKey reports it as 0 like a refused
  // key. Control codes such as 3 and 22 are already cleared above.
  if (key == '\r') key = 0;
}

// One key typed into a prepared field. Selection and caret count characters, not bytes. reached is
// what userKey returns: the key as the filter left it, whether or not the text changed, so
// Backspace at the start still reports '\b'.
struct Typing {
  const char* what;
  const char* text;
  int selStart, selLength;
  char key;
  KeyHandler filter;
  const char* textAfter;
  int caretAfter;
  char reached;
};

TEST_F(ControlsTest, TypedCharactersGoThroughOnKeyPressFirst) {
  const auto upper = [](Control*, char& k) {
    if (k >= 'a' && k <= 'z') k = char(k - 'a' + 'A');
  };
  // In the second case "0.00 mS" has seven characters and all are selected, so '7' leaves "7" with
  // the caret at 1. The key 0xE9 is a Latin-1 byte: the text stores it as the two bytes C3 A9, yet
  // the caret moves by one.
  const Typing cases[] = {
      {"digit at the caret", "12", 1, 0, '5', delayFilter, "152", 2, '5'},
      {"digit replaces the selection", "0.00 mS", 0, 7, '7', delayFilter, "7", 1, '7'},
      {"backspace deletes before the caret", "12", 2, 0, '\b', delayFilter, "1", 1, '\b'},
      {"backspace deletes the selection", "1234", 1, 2, '\b', delayFilter, "14", 1, '\b'},
      {"backspace at the start", "12", 0, 0, '\b', delayFilter, "12", 0, '\b'},
      {"without a filter Enter reaches the field but inserts nothing",
       "12",
       2,
       0,
       '\r',
       {},
       "12",
       2,
       '\r'},
      {"without a filter Ctrl+V reaches the view", "12", 2, 0, 22, {}, "12", 2, 22},
      {"the handler may replace the key", "ab", 2, 0, 'c', upper, "abC", 3, 'C'},
      {"a Latin-1 byte goes in as its character",
       "",
       0,
       0,
       char(0xE9),
       {},
       "\xC3\xA9",
       1,
       char(0xE9)},
      // A dropped character changes nothing: not the text, not the selection.
      {"letter dropped", "12", 0, 2, 'a', delayFilter, "12", 0, 0},
      {"minus dropped", "12", 1, 0, '-', delayFilter, "12", 1, 0},
      {"Enter dropped", "12", 2, 0, '\r', delayFilter, "12", 2, 0},
      {"Ctrl+C dropped", "12", 0, 2, 3, delayFilter, "12", 0, 0},
      {"Ctrl+V dropped", "12", 2, 0, 22, delayFilter, "12", 2, 0},
  };
  int n = 0;
  for (const Typing& tc : cases) {
    SCOPED_TRACE(tc.what);
    auto& e = form.add<Edit>("fields[" + std::to_string(n++) + "]");
    e.setText(tc.text);
    e.setSelection(tc.selStart, tc.selLength);
    e.onKeyPress = tc.filter;
    int viewed = 0;
    // Attached after the text and selection are set, so the count covers the typed key alone.
    e.viewChanged = [&] { ++viewed; };
    EXPECT_EQ(e.userKey(tc.key), tc.reached);
    EXPECT_EQ(e.text(), tc.textAfter);
    EXPECT_EQ(e.selStart(), tc.caretAfter);
    if (tc.reached == 0) {
      EXPECT_EQ(e.selLength(), tc.selLength);
      EXPECT_EQ(viewed, 0);
    }
  }
}

TEST_F(ControlsTest, AClickThatSelectsAllLetsTheNextKeyReplaceTheText) {
  auto& e = form.add<Edit>("delayField");
  e.setText("1000.0");
  e.onClick = [](Control* s) { static_cast<Edit*>(s)->selectAll(); };
  e.onKeyPress = delayFilter;
  e.userClick();
  // The click selects "1000.0", so '2' replaces it. The filter drops 'x' without moving the caret,
  // and "5.5" is appended to give "25.5".
  for (char k : std::string("2x5.5")) e.userKey(k);
  EXPECT_EQ(e.text(), "25.5");
}

TEST_F(ControlsTest, WithoutACharsetMaxLengthCountsCharacters) {
  auto& name = form.add<Edit>("presetNameField");
  name.setMaxLength(3);
  name.setText("\xC3\xA9\xC3\xA9");  // two characters, four UTF-8 bytes
  // Position 2 is the end of the text, although four bytes lie before it.
  name.setSelection(2, 0);
  EXPECT_EQ(name.userKey('x'), 'x');
  EXPECT_EQ(name.text(), "\xC3\xA9\xC3\xA9x");
  name.userKey(char(0xE9));  // full: refused whole
  EXPECT_EQ(name.text(), "\xC3\xA9\xC3\xA9x");
  name.setSelection(0, 1);
  name.userKey('A');  // replacing a character fits
  EXPECT_EQ(name.text(), "A\xC3\xA9x");

  // userEdit passes the view's complete new text and its caret. When the text is cut to three
  // characters, the caret moves back from 6 to 3.
  name.userEdit("abcdef", 6);  // a paste is cut to the limit
  EXPECT_EQ(name.text(), "abc");
  EXPECT_EQ(name.selStart(), 3);

  name.setText("longer than three");  // code is not limited
  EXPECT_EQ(name.text(), "longer than three");
}

// Weighs a character by its UTF-8 bytes and refuses the currency sign.
EditCharset byteCharset() {
  // The first function gives a character's weight toward the maximum length and the second tells
  // whether it is allowed. Both receive one character as its UTF-8 bytes, so 'x' weighs 1 and
  // "\xC3\xA9" weighs 2.
  return {[](std::string_view c) { return int(c.size()); },
          [](std::string_view c) { return c != "\xC2\xA4"; }};
}

TEST_F(ControlsTest, ACharsetWeighsTypedAndPastedCharactersAndRefusesSome) {
  // The inputs run in the order typed, viewText, typedWhole. An empty typed or a null pointer in
  // the other two skips that step.
  struct Case {
    const char* what;
    const char* text;
    int selStart, selLength;
    const char* typed;     // key by key, Latin-1
    const char* viewText;  // then the view's edit, if any
    int viewCaret;
    const char* textAfter;
    int caretAfter;
    const char* typedWhole = nullptr;  // last, text typed whole
  };
  // The limit is a weight of 5. Two "\xE9" weigh 4, so a third is refused while 'x' still fits.
  // Pasting two of them into "abc" leaves room for 2, so one goes in and the 'c' behind the caret
  // stays. Replacing two characters of "abcd" leaves room for 3, so "XYZW" loses its 'W'. Typed
  // whole after "ab", the second "\xE9" finds room for 1 and is left out, not split. Seven
  // characters exceed the limit too, but that edit shortens the text and passes.
  const Case cases[] = {
      {"typing stops at the limit", "", 0, 0, "\xE9\xE9\xE9", nullptr, 0, "\xC3\xA9\xC3\xA9", 2},
      {"a character without room is refused, a lighter one fits", "\xC3\xA9\xC3\xA9", 2, 0, "\xE9x",
       nullptr, 0, "\xC3\xA9\xC3\xA9x", 3},
      {"a selection frees its weight", "abcd", 0, 1, "\xE9", nullptr, 0,
       "\xC3\xA9"
       "bcd",
       1},
      {"a refused character is not typed", "ab", 2, 0, "\xA4", nullptr, 0, "ab", 2},
      {"a paste in the middle is cut, not the text behind it", "abc", 2, 0, "",
       "ab\xC3\xA9\xC3\xA9"
       "c",
       4,
       "ab\xC3\xA9"
       "c",
       3},
      {"a paste replacing a selection", "abcd", 1, 2, "", "aXYZWd", 5, "aXYZd", 4},
      {"a paste of which nothing fits changes nothing", "abcde", 2, 0, "",
       "ab\xC3\xA9"
       "cde",
       3, "abcde", 2},
      {"a paste with a refused character changes nothing", "ab", 1, 0, "",
       "ax\xC2\xA4"
       "b",
       3, "ab", 1},
      {"a deletion over the limit goes through", "abcdefgh", 0, 0, "", "abcdefg", 7, "abcdefg", 7},
      {"text typed whole replaces the selection", "abcd", 1, 2, "", nullptr, 0,
       "a\xC3\xA9"
       "d",
       2, "\xC3\xA9"},
      {"text typed whole is cut at the limit in whole characters", "ab", 2, 0, "", nullptr, 0,
       "ab\xC3\xA9", 3, "\xC3\xA9\xC3\xA9"},
      {"text typed whole with a refused character changes nothing", "ab", 1, 0, "", nullptr, 0,
       "ab", 1, "x\xC2\xA4"},
  };
  int n = 0;
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.what);
    auto& e = form.add<Edit>("fields[" + std::to_string(n++) + "]");
    e.setMaxLength(5);
    e.setCharset(byteCharset());
    // The limit is already set, but setText ignores it: one case starts with "abcdefgh", which
    // weighs 8.
    e.setText(tc.text);
    e.setSelection(tc.selStart, tc.selLength);
    // Each byte is sent as one Latin-1 key, so "\xE9" is a single key press here.
    for (const char* k = tc.typed; *k != 0; ++k) e.userKey(*k);
    if (tc.viewText) e.userEdit(tc.viewText, tc.viewCaret);
    if (tc.typedWhole) e.userText(tc.typedWhole);
    EXPECT_EQ(e.text(), tc.textAfter);
    EXPECT_EQ(e.selStart(), tc.caretAfter);
  }
}

TEST_F(ControlsTest, TextTypedWholePassesNoKeyFilterAndNoPasswordField) {
  int filtered = 0;
  struct Case {
    const char* what;
    KeyHandler filter;
    char passwordChar;
    const char* textAfter;
  };
  // This character has no Latin-1 byte, so it cannot be offered to a KeyHandler as a char. A field
  // with a filter therefore refuses it rather than letting it in unfiltered.
  const Case cases[] = {
      {"a plain field takes it", {}, 0, "a\xE4\xB8\xAD"},
      {"a key filter cannot see it", [&](Control*, char&) { ++filtered; }, 0, "a"},
      {"a password field shows none", {}, '*', "a"},
  };
  int n = 0;
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.what);
    auto& e = form.add<Edit>("fields[" + std::to_string(n++) + "]");
    e.setText("a");
    e.setSelection(1, 0);
    e.onKeyPress = tc.filter;
    e.setPasswordChar(tc.passwordChar);
    e.userText("\xE4\xB8\xAD");  // U+4E2D
    EXPECT_EQ(e.text(), tc.textAfter);
    // takesTypedText must agree with what userText did: true for the plain field, whose text
    // changed, and false for the other two.
    EXPECT_EQ(e.takesTypedText(), std::string(tc.textAfter) != "a");
  }
  EXPECT_EQ(filtered, 0);
}

TEST_F(ControlsTest, TextsSetIntoControlsEndAtTheFirstZeroByte) {
  using namespace std::string_literals;
  // The s suffix keeps what follows the zero byte, so the string has 7 bytes. A plain literal
  // converted to std::string would already end after "Pre" and prove nothing.
  const std::string withNul = "Pre\0set"s;
  struct Case {
    const char* what;
    // Adds a control whose name ends in the given number, puts withNul into it and returns the
    // text read back.
    std::function<std::string(Form&, int)> setAndRead;
  };
  const Case cases[] = {
      {"edit text",
       [&](Form& f, int n) {
         auto& e = f.add<Edit>("e" + std::to_string(n));
         e.setText(withNul);
         return e.text();
       }},
      {"edit text from the view",
       [&](Form& f, int n) {
         auto& e = f.add<Edit>("e" + std::to_string(n));
         e.userEdit(withNul, 7);
         // The caret was given as 7, the length with the zero byte, and must be pulled back to the
         // end of the shortened text.
         EXPECT_EQ(e.selStart(), 3);
         return e.text();
       }},
      {"caption",
       [&](Form& f, int n) {
         auto& l = f.add<Label>("l" + std::to_string(n));
         l.setCaption(withNul);
         return l.caption();
       }},
      {"list items",
       [&](Form& f, int n) {
         auto& b = f.add<ComboBox>("b" + std::to_string(n));
         b.setItems({withNul});
         b.addItem(withNul);
         // Covers addItem, whose entry is item 1. The text returned below is item 0 and covers
         // setItems.
         EXPECT_EQ(b.item(1), "Pre");
         b.setItemIndex(0);
         return b.text();
       }},
      {"list item text",
       [&](Form& f, int n) {
         auto& b = f.add<ComboBox>("b" + std::to_string(n));
         b.setItems({"x"});
         b.setItemText(0, withNul);
         return b.item(0);
       }},
      {"memo line",
       [&](Form& f, int n) {
         auto& m = f.add<Memo>("m" + std::to_string(n));
         m.add(withNul);
         return m.line(0);
       }},
  };
  int n = 0;
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.what);
    EXPECT_EQ(tc.setAndRead(form, ++n), "Pre");
  }
}

TEST_F(ControlsTest, InputToAHiddenOrDisabledEditIsIgnored) {
  auto& e = form.add<Edit>("field");
  e.setText("1");
  // The handlers log too, so ignored input must not even reach them.
  e.onClick = logs("click");
  e.onKeyPress = [this](Control*, char&) { log.push_back("key"); };
  e.setVisible(false);
  e.userClick();
  e.userKey('2');
  // Shown again first, so that being disabled is the one reason left to ignore the input that
  // follows.
  e.setVisible(true);
  e.setEnabled(false);
  e.userKey('3');
  e.userEdit("4", 1);
  EXPECT_EQ(e.text(), "1");
  EXPECT_EQ(log, Log{});
}

}  // namespace
}  // namespace z9k
