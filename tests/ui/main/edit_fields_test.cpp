// The edit-field protocol as the Gain and Delays pages bind it, on the whole window.
#include <gtest/gtest.h>

#include "device/codec/number_text.h"
#include "tests/ui/main/pages_fixture.h"

namespace z9k {
namespace {

struct EditFieldsTest : test::PagesFixture {
  Edit& gain1() { return pages().gain.gainField(0); }
};

TEST_F(EditFieldsTest, TypedGainTexts) {
  struct Case {
    const char* typed;
    const char* shown;
    int code;
  };
  // The code is 8192 plus ten times the shown gain: 12.04 is shown as 12.0 and stored as 8192 +
  // 120 = 8312. Input is held between -40 and 12 dB, a lone point reads as 0, and 1e1 reads as 10.
  const Case cases[] = {
      {"12.04", "12.0 dB", 8312}, {"-45", "-40.0 dB", 7792}, {"7dB", "7.0 dB", 8262},
      {"7 dB", "7.0 dB", 8262},   {".", "0.0 dB", 8192},     {"5.", "5.0 dB", 8242},
      {".5", "0.5 dB", 8197},     {"20", "12.0 dB", 8312},   {"-50", "-40.0 dB", 7792},
      {"-3.54", "-3.5 dB", 8157}, {"1e1", "10.0 dB", 8292},
  };
  for (const Case& c : cases) {
    gain1().userClick();
    gain1().userEdit(c.typed, 0);  // pasted, so the space and the letters arrive too
    gain1().userKey('\r');
    EXPECT_EQ(gain1().text(), c.shown) << c.typed;
    EXPECT_EQ(settings().channelGainCode[1], c.code) << c.typed;
    EXPECT_EQ(display().editTextSnapshot, c.shown);
    EXPECT_EQ(queue.take(), std::vector<std::string>{"gain 0"}) << c.typed;
  }
}

TEST_F(EditFieldsTest, ATextThatIsNoNumberGetsBackTheRememberedText) {
  typeInto(gain1(), "-6");
  gain1().userKey('\r');
  queue.take();
  // The refused texts must leave the code at 8192 - 60 = 8132 and queue nothing; the check at the
  // end of the test covers this whole loop, since the queue was emptied before it.
  for (const char* bad : {"-", "", "--5", "5-", "1..2", "x"}) {
    gain1().userEdit(bad, 0);
    gain1().userKey('\r');
    EXPECT_EQ(gain1().text(), "-6.0 dB") << bad;
    EXPECT_EQ(settings().channelGainCode[1], 8132);
    EXPECT_EQ(display().editTextSnapshot, "-6.0 dB");
  }
  gain1().userEdit("", 0);
  leave();
  EXPECT_EQ(gain1().text(), "-6.0 dB");
  EXPECT_TRUE(queue.none());
}

TEST_F(EditFieldsTest, EnterAppliesAgainButLeavingUnchangedQueuesNothing) {
  clickAndType(gain1(), "5\r");
  EXPECT_EQ(gain1().text(), "5.0 dB");
  EXPECT_EQ(display().selectedFader, 1);
  EXPECT_EQ(queue.take(), std::vector<std::string>{"gain 0"});
  gain1().userKey('\r');
  EXPECT_EQ(queue.take(), std::vector<std::string>{"gain 0"});
  leave();
  EXPECT_TRUE(display().snapshotArmed);
  EXPECT_TRUE(queue.none());
  // Entering a field and leaving it untouched, in each kind of this page.
  for (Edit* e : {&pages().gain.gainField(2), &pages().delays.delayField(1)}) {
    window->showPage(e == &pages().gain.gainField(2) ? shell().gainPage : shell().delaysPage);
    e->userClick();
    leave();
  }
  EXPECT_TRUE(queue.none());
}

TEST_F(EditFieldsTest, KeysOutsideTheSetNeverReachTheField) {
  gain1().userClick();
  // A result of 0 means the key was swallowed. The click's selection survives it, so the next
  // accepted key replaces the whole text.
  for (char c : std::string_view("a, +")) EXPECT_EQ(gain1().userKey(c), 0);
  EXPECT_EQ(gain1().text(), "12.0 dB");
  EXPECT_EQ(gain1().selectedText(), "12.0 dB");  // the click selected it all
  EXPECT_EQ(gain1().userKey('-'), '-');
  window->showPage(shell().delaysPage);
  Edit& delay = pages().delays.delayField(0);
  delay.userClick();
  EXPECT_EQ(delay.userKey('-'), 0);
  EXPECT_EQ(delay.userKey('\r'), 0);  // Enter itself never reaches the field
}

// A field of a kind that applies on Enter only when changed, as the EQ fields do.
TEST_F(EditFieldsTest, AnEqLikeFieldAppliesOnEnterOnlyWhenChanged) {
  Edit& eq = form().add<Edit>("EqLike", shell().gainPage, {0, 0, 40, 20});
  eq.setText("100.0");
  int applied = 0, selected = 0;
  pages().fields.bind(eq, {FieldKind::EqFreq,
                           [&](Edit& e, double v) {
                             ++applied;
                             e.setText(codec::formatDecimals(v, 1));
                           },
                           [&] { ++selected; }});
  eq.userClick();
  eq.userKey('\r');
  EXPECT_EQ(applied, 0);
  EXPECT_EQ(selected, 1);  // the band became the current one all the same
  eq.userKey('2');         // replaces the selection
  eq.userKey('\r');
  EXPECT_EQ(applied, 1);
  EXPECT_EQ(eq.text(), "2.0");
  // Applying rewrote the text as 2.0, and that is now the remembered text, so this Enter finds no
  // change.
  eq.userKey('\r');
  EXPECT_EQ(applied, 1);
  leave();
  EXPECT_EQ(applied, 1);
  // The three Enters and the final leave each ran the select callback, whether or not they
  // applied.
  EXPECT_EQ(selected, 4);
}

TEST_F(EditFieldsTest, ForcedApplyAlwaysApplies) {
  typeInto(gain1(), "-3.5");
  gain1().userKey('\r');
  leave();
  queue.take();
  // The text means the value the field already has, yet it is applied and queued; the marker then
  // takes the place of the remembered text.
  pages().fields.forcedApply(gain1(), "-3.5", kProgramMarker);
  EXPECT_EQ(gain1().text(), "-3.5 dB");
  EXPECT_EQ(queue.take(), std::vector<std::string>{"gain 0"});
  EXPECT_EQ(display().editTextSnapshot, kProgramMarker);
  EXPECT_TRUE(display().snapshotArmed);
}

TEST_F(EditFieldsTest, TheFocusedFieldAfterAForcedApplyElsewhere) {
  Edit& gain2 = pages().gain.gainField(1);
  typeInto(gain2, "4");
  gain2.userKey('\r');
  queue.take();
  pages().fields.forcedApply(gain1(), "1", kCopyMarker);
  EXPECT_EQ(queue.take(), std::vector<std::string>{"gain 0"});
  // Its own text no longer matches the remembered one, so leaving applies again.
  leave();
  EXPECT_EQ(queue.take(), std::vector<std::string>{"gain 1"});

  // A text that is no number shows what the field last showed, never the marker.
  typeInto(gain2, "2");
  gain2.userKey('\r');
  pages().fields.forcedApply(gain1(), "0", kProgramMarker);
  // The shared remembered text is the program marker by now, so the text put back has to come from
  // what the field itself last showed.
  gain2.userEdit("-", 0);
  gain2.userKey('\r');
  EXPECT_EQ(gain2.text(), "2.0 dB");
  EXPECT_EQ(settings().channelGainCode[2], 8212);
}

TEST_F(EditFieldsTest, ANeverAppliedFieldRestoresItsLayoutText) {
  Edit& gain4 = pages().gain.gainField(4);
  gain4.userClick();
  pages().fields.forcedApply(gain1(), "0", kProgramMarker);
  // This field has had no text but its layout one, so a refused text falls back to that, although
  // the marker has replaced the remembered text meanwhile.
  gain4.userEdit("..", 0);
  leave();
  EXPECT_EQ(gain4.text(), "12.0 dB");
}

}  // namespace
}  // namespace z9k
