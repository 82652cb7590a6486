/*
 * Checks the name a file dialog remembers and the scripted dialogs that answer in the user's
 * place. An answer is queued before the dialog that takes it, and the dialogs shown are recorded
 * for the checks. Given a pump, an open dialog lets virtual time pass, so timers fire meanwhile.
 */
#include <gtest/gtest.h>

#include "testing/scripted_dialogs.h"
#include "testing/time_fixture.h"

namespace z9k {
namespace {

using Kind = FileDialogRequest::Kind;

TEST(FileDialog, OffersTheNameLastChosenAndKeepsItOnCancel) {
  ScriptedDialogs dialogs;
  FileDialog save(Kind::Save, "Pro_Z9K", "Pro_Z9K");
  dialogs.answerNext({"/tmp/a/first"});
  EXPECT_TRUE(save.execute(dialogs));
  // An empty answer means cancel: execute returns false, and the earlier choice stays as the name.
  dialogs.answerNext({std::nullopt});
  EXPECT_FALSE(save.execute(dialogs));
  EXPECT_EQ(save.fileName(), "/tmp/a/first");
  ASSERT_EQ(dialogs.fileDialogs().size(), 2u);
  EXPECT_EQ(dialogs.fileDialogs()[0].fileName, "Pro_Z9K");
  EXPECT_EQ(dialogs.fileDialogs()[1].fileName, "/tmp/a/first");
  EXPECT_EQ(dialogs.fileDialogs()[1].filter, "Pro_Z9K");
}

TEST(ScriptedDialogs, UnscriptedFileDialogCancels) {
  ScriptedDialogs dialogs;
  FileDialog open(Kind::Open, "", "Pro_AllGroup_Data");
  EXPECT_FALSE(open.execute(dialogs));
  EXPECT_EQ(dialogs.fileDialogs().size(), 1u);
}

TEST(ScriptedDialogs, TimeAndTimersRunWhileADialogIsOpen) {
  test::VirtualTime vt(0);
  ScriptedDialogs dialogs(&vt.pump);
  Timer t(vt.timers, "t", 100, true);
  int fired = 0;
  t.onTimer = [&] { ++fired; };
  dialogs.setMessageOpenMs(250);
  dialogs.showMessage("Disconnect.");
  // Open for 250 ms, the message spans the 100 ms timer's ticks at 100 and 200. The file dialog's
  // 300 ms then bring the clock to 550.
  EXPECT_EQ(fired, 2);
  dialogs.answerNext({"/tmp/x", 300});
  EXPECT_EQ(dialogs.runFileDialog({Kind::Save, "", ""}), "/tmp/x");
  EXPECT_EQ(vt.clock.now(), 550u);
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{"Disconnect."}));
}

TEST(ScriptedDialogs, NothingIsShownOnceClosing) {
  ScriptedDialogs dialogs;
  dialogs.setClosing();
  dialogs.showMessage("Disconnect.");
  // Closing wins over a queued answer.
  dialogs.answerNext({"/tmp/x"});
  EXPECT_EQ(dialogs.runFileDialog({Kind::Open, "", ""}), std::nullopt);
  EXPECT_TRUE(dialogs.messages().empty());
  EXPECT_TRUE(dialogs.fileDialogs().empty());
}

}  // namespace
}  // namespace z9k
