// Program names and the version as the processor holds them, in code page 936:
// what the lists and the name field show, what a store sends back, and what
// typing and pasting may bring into the name and password fields.
#include <gtest/gtest.h>

#include "platform/text/utf8.h"
#include "tests/e2e/e2e_system_fixture.h"

namespace z9k::test {
namespace {

using namespace std::string_literals;

struct NameCase {
  std::string received;  // the slot's 20 name bytes, zero-filled
  const char* shown;     // in the lists and the name field
  const char* sentHex;   // name bytes of a store of the field unchanged
};

const NameCase kNames[] = {
    {"Live", "Live", "4C697665"},
    {"\xD6\xD0\xCE\xC4\xC3\xFB\xB3\xC6", "中文名称", "D6D0CEC4C3FBB3C6"},
    {"\xD2\xBB\xB6\xFE\xC8\xFD\xCB\xC4\xCE\xE5\xC1\xF9\xC6\xDF\xB0\xCB\xBE\xC5\xCA\xAE",
     "一二三四五六七八九十", "D2BBB6FEC8FDCBC4CEE5C1F9C6DFB0CBBEC5CAAE"},
    // The field ends inside a double-byte character.
    {"ABCDEFGHIJKLMNOPQRS\xD6", "ABCDEFGHIJKLMNOPQRS\uFFFD",
     "4142434445464748494A4B4C4D4E4F50515253D6"},
    {"A\xFF"
     "B\x81"
     "0C",
     "A\uFFFDB\uFFFD0C", "41FF42813043"},
    {"\x80\xA1\xEC", "€§", "80A1EC"},
    {"AB\0CD"s, "AB", "4142"},
};

struct Names : SystemEndToEnd {
  void SetUp() override {
    for (std::size_t k = 0; k < std::size(kNames); ++k) {
      sim::setName(sim().state().stored[k], kNames[k].received);
    }
    sim().state().version = "1.05 \xB2\xE2\xCA\xD4\xB0\xE6";  // "测试版", zero-filled
    SystemEndToEnd::SetUp();
  }
  static std::string zeroFilled(const char* hex) {
    return hex + std::string(40 - std::string(hex).size(), '0');
  }
  // The name bytes of the one store that a click on "OK" sends.
  std::string storedNameHex() {
    const Tick t0 = vt.clock.now();
    sys().storeButton.userClick();
    const auto stores = received(sim::cmd::kStore, t0);
    vt.pump.runFor(8500);
    return stores.size() == 1 ? hexOf(stores[0].bytes).substr(16, 40) : "no single store";
  }
  void paste(Edit& e, std::string_view pasted) {
    const std::string before = e.text();
    e.userEdit(before.substr(0, std::size_t(e.selStart())) + std::string(pasted) +
                   before.substr(std::size_t(e.selStart())),
               e.selStart() + int(utf8::length(pasted)));
  }
};

TEST_F(Names, ListsAndTheFieldShowTheReceivedBytesAndAStoreSendsThemBack) {
  for (std::size_t k = 0; k < std::size(kNames); ++k) {
    const NameCase& c = kNames[k];
    SCOPED_TRACE(c.shown);
    const int slot = int(k);
    const std::string number = std::to_string(slot + 1);
    EXPECT_EQ(sys().recallList.item(slot), "User define " + number + ":" + c.shown);
    sys().storeList.userSelect(slot);
    EXPECT_EQ(sys().presetNameField.text(), c.shown);
    EXPECT_EQ(storedNameHex(), zeroFilled(c.sentHex));
    EXPECT_EQ(sys().recallList.item(slot), "User define " + number + " :" + c.shown);
  }
  EXPECT_EQ(shell().versionLabel.caption(), "Z9K Version 1.05 测试版");
}

TEST_F(Names, AnEditedNameKeepsTheBytesBehindEachReplacementCharacterLeft) {
  sys().storeList.userSelect(4);  // "A\uFFFDB\uFFFD0C"
  Edit& name = sys().presetNameField;
  name.setSelection(1, 1);
  name.userKey('\b');  // the first U+FFFD goes, the second stays
  name.setSelection(int(utf8::length(name.text())), 0);
  name.userKey('z');
  EXPECT_EQ(name.text(), "AB\uFFFD0Cz");
  EXPECT_EQ(storedNameHex(), zeroFilled("41428130437A"));
  EXPECT_EQ(sys().recallList.item(4), "User define 5 :AB\uFFFD0Cz");
}

TEST_F(Names, TypingAndPastingStopAtTwentyBytesAndRefuseWhatTheCodePageLacks) {
  struct Case {
    const char* what;
    const char* start;  // the field's text, the caret after `before` characters
    int caret;
    const char* typed;   // typed key by key, Latin-1
    const char* pasted;  // then pasted at the caret
    const char* shown;
    const char* sentHex;
  };
  const Case cases[] = {
      {"typing stops at 20 bytes", "", 0, "\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9", "",
       "éééééééééé", "A8A6A8A6A8A6A8A6A8A6A8A6A8A6A8A6A8A6A8A6"},
      {"a character the code page lacks is not typed", "ab", 2, "\xA9", "", "ab", "6162"},
      {"a double-byte paste is cut at 20 bytes", "", 0, "", "音箱处理器设置十一个字",
       "音箱处理器设置十一个", "D2F4CFE4B4A6C0EDC6F7C9E8D6C3CAAED2BBB8F6"},
      {"never half a character", "ABCDEFGHIJKLMNOPQ", 17, "", "中文", "ABCDEFGHIJKLMNOPQ中",
       "4142434445464748494A4B4C4D4E4F5051D6D0"},
      {"the paste is cut, not the text behind it", "ABCDEFGHIJKLMNOPQ", 3, "", "中文",
       "ABC中DEFGHIJKLMNOPQ",
       "414243D6D0"
       "4445464748494A4B4C4D4E4F5051"},
      {"a paste with a character the code page lacks", "ab", 1, "", "文©", "ab", "6162"},
      {"U+FFFD cannot be pasted", "ab", 1, "", "\uFFFD", "ab", "6162"},
      {"a full field takes no paste", "ABCDEFGHIJKLMNOPQRST", 20, "", "x", "ABCDEFGHIJKLMNOPQRST",
       "4142434445464748494A4B4C4D4E4F5051525354"},
  };
  Edit& name = sys().presetNameField;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    name.setText(c.start);
    name.setSelection(c.caret, 0);
    for (const char* k = c.typed; *k != 0; ++k) name.userKey(*k);
    if (*c.pasted != 0) paste(name, c.pasted);
    EXPECT_EQ(name.text(), c.shown);
    EXPECT_EQ(storedNameHex(), zeroFilled(c.sentHex));
  }
}

TEST_F(Names, APasswordPasteTakesAsciiOnly) {
  struct Case {
    const char* pasted;
    const char* field;
  };
  const Case cases[] = {
      {"1234567", "123456"}, {"abcd\xC3\xA9", ""}, {"ab中", ""}, {"a b-.", "a b-."}};
  window->showLockScreen();
  Edit& field = sys().unlockPasswordField;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pasted);
    field.setText("");
    field.userClick();
    paste(field, c.pasted);
    EXPECT_EQ(field.text(), c.field);
  }
  paste(field, "!");  // six one-byte characters, sent as they stand
  const Tick t0 = vt.clock.now();
  sys().unlockButton.userClick();
  vt.pump.runFor(500);
  const auto unlocks = received(sim::cmd::kUnlock, t0);
  ASSERT_EQ(unlocks.size(), 1u);
  EXPECT_EQ(hexOf(unlocks[0].bytes).substr(14, 12), "6120622D2E21");
}

}  // namespace
}  // namespace z9k::test
