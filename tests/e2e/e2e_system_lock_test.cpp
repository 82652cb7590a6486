// Locking and unlocking against the simulated processor: the password fields,
// the two messages, the lock screen's course and the way out.
#include <gtest/gtest.h>

#include "tests/e2e/e2e_system_fixture.h"
#include "ui/system/security_lock.h"
#include "ui/system/system_timers.h"

namespace z9k::test {
namespace {

// Each test starts connected, with the System page shown and no dialog recorded. The simulated
// processor checks an unlock against the password of the last lock, so a test that needs a known
// password locks first.
struct Lock : SystemEndToEnd {
  // Locks the processor with its own password and waits for the lock screen.
  void lockWith(std::string_view password) {
    // type() clicks the field and then sends single keys, so the password passes the key filter
    // just as it does for a user.
    type(sys().lockPasswordField, password);
    sys().lockButton.userClick();
    vt.pump.runFor(500);
    // A fatal assertion in a helper leaves only the helper; the calling test runs on after it.
    ASSERT_TRUE(lockScreenShown());
  }
  // Looks through the frames of the whole run, not just those since the last action. With none
  // received it gives an empty string, so the comparison fails instead of back() reading an empty
  // vector.
  std::string lastFrameHex(int command) {
    auto frames = received(command);
    return frames.empty() ? "" : hexOf(frames.back().bytes);
  }
};

// userKey returns the key that got through the field's filter, or 0 when it was swallowed. Enter
// is covered by the test of both fields below.
TEST_F(Lock, OnlyDigitsLettersBackspaceAndEnterReachAPasswordField) {
  for (Edit* field : {&sys().lockPasswordField, &sys().unlockPasswordField}) {
    SCOPED_TRACE(field->name());
    // The unlock field sits on the lock panel, so that has to be up before keys go to it.
    if (field == &sys().unlockPasswordField) window->showLockScreen();
    // \x1B is Escape, \x16 is what Ctrl+V sends as a key, and \xE9 lies beyond ASCII.
    for (char key : {' ', '-', '.', '*', '_', '\x1B', '\x16', '\xE9'}) {
      EXPECT_EQ(field->userKey(key), 0) << int(key);
    }
    // The ends of the three accepted ranges, and backspace.
    for (char key : {'0', '9', 'A', 'Z', 'a', 'z', '\b'}) EXPECT_EQ(field->userKey(key), key);
    EXPECT_EQ(field->maxLength(), 6);
    EXPECT_EQ(field->passwordChar(), '*');
  }
}

TEST_F(Lock, LockSendsThePasswordAsTypedAndTheReplyShowsTheLockScreen) {
  // 200 is C8, the sixth byte of the frame expected below. The other tests leave the id at 0 and
  // expect 00 there.
  model().settings.deviceId = 200;
  const Tick t0 = vt.clock.now();
  type(sys().lockPasswordField, "aB3dE9");
  sys().lockButton.userClick();
  // No time is run after the click: the handler itself pauses long enough for the frame to arrive.
  ASSERT_EQ(received(sim::cmd::kLock, t0).size(), 1u);
  // Seven header bytes ending in command 16, then the six characters as ASCII with their case kept
  // ("aB3" is 61 42 33), two zero bytes and the closing F7.
  EXPECT_EQ(lastFrameHex(sim::cmd::kLock),
            "F000012A03C816"
            "614233644539"
            "0000F7");
  EXPECT_TRUE(lockScreenShown());  // the reply came during the pause after the send
  EXPECT_FALSE(shell().waitPanel.visible());
  EXPECT_EQ(sys().lockPasswordField.text(), "");
  EXPECT_TRUE(timers().meterPoll.enabled());
  // A lock reply never sets the lock flag: a lost link leaves the screen up.
  EXPECT_EQ(model().settings.deviceLocked, 0);
  // From here the processor answers nothing, and 6 s is enough for the program to give the link
  // up.
  sim().script().silent = true;
  vt.pump.runFor(6000);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"Disconnect."});
  EXPECT_TRUE(lockScreenShown());
  EXPECT_FALSE(window->closing());
}

TEST_F(Lock, EnterInEitherFieldActsAsItsButton) {
  type(sys().lockPasswordField, "abc123");
  sys().lockPasswordField.userKey('\r');
  vt.pump.runFor(500);
  EXPECT_EQ(lastFrameHex(sim::cmd::kLock),
            "F000012A030016"
            "616263313233"
            "0000F7");
  // Needed before the second half, because the unlock field can only be used on the lock screen.
  ASSERT_TRUE(lockScreenShown());
  type(sys().unlockPasswordField, "abc123");
  sys().unlockPasswordField.userKey('\r');
  vt.pump.runFor(500);
  EXPECT_EQ(lastFrameHex(sim::cmd::kUnlock),
            "F000012A030017"
            "616263313233"
            "0000F7");
  EXPECT_FALSE(lockScreenShown());
}

TEST_F(Lock, ARefusedUnlockSaysSoAndAnAcceptedOneBringsThePagesBack) {
  lockWith("Secret");
  const Tick t0 = vt.clock.now();
  type(sys().unlockPasswordField, "secret");  // the processor tells letters' case apart
  sys().unlockButton.userClick();
  // The field is emptied by the click even though this password turns out wrong, so the next try
  // types it in full.
  EXPECT_EQ(sys().unlockPasswordField.text(), "");
  vt.pump.runFor(500);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kPasswordMismatch});
  EXPECT_TRUE(lockScreenShown());
  // One frame went out, so the refusal is the processor's answer and not the local length check.
  ASSERT_EQ(received(sim::cmd::kUnlock, t0).size(), 1u);

  // The wait panel that was up when the lock came stays hidden.
  shell().waitPanel.setVisible(true);
  window->showLockScreen();
  type(sys().unlockPasswordField, "Secret");
  sys().unlockButton.userClick();
  vt.pump.runFor(500);
  EXPECT_FALSE(shell().lockPanel.visible());
  EXPECT_TRUE(shell().pageControl.visible());
  EXPECT_TRUE(shell().topBar.visible());
  EXPECT_TRUE(shell().versionPanel.visible());
  EXPECT_FALSE(shell().waitPanel.visible());
  // Still only the message of the refused try; a successful unlock shows none.
  EXPECT_EQ(dialogs.messages().size(), 1u);
  EXPECT_TRUE(timers().meterPoll.enabled());
}

// Six characters are required, counted after trimming for a lock and before it for an unlock. "
// abcde" is therefore five for the lock button and refused, but six for the unlock button and
// sent.
TEST_F(Lock, APasswordOfAnotherLengthIsRefusedBeforeAnythingIsSent) {
  struct Case {
    const char* pasted;
    bool lockField;  // else the lock panel's
    bool sent;
  };
  // Lock trims what was pasted, unlock takes it as it stands.
  const Case cases[] = {
      {" abcde", true, false}, {"abcde\t", true, false}, {"", true, false},
      {"abcde", false, false}, {" abcde", false, true},
  };
  window->showLockScreen();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pasted);
    dialogs.clear();
    const Tick t0 = vt.clock.now();
    Edit& field = c.lockField ? sys().lockPasswordField : sys().unlockPasswordField;
    if (c.lockField) window->hideLockScreen();
    field.userClick();
    // userEdit sets the whole text at once as a paste does, so blanks and tabs get in that the key
    // filter would stop.
    field.userEdit(c.pasted, 0);
    (c.lockField ? sys().lockButton : sys().unlockButton).userClick();
    vt.pump.runFor(500);
    const int command = c.lockField ? sim::cmd::kLock : sim::cmd::kUnlock;
    EXPECT_EQ(received(command, t0).size(), c.sent ? 1u : 0u);
    if (c.sent) {
      // The leading blank is sent as 20.
      EXPECT_EQ(lastFrameHex(command),
                "F000012A030017"
                "206162636465"
                "0000F7");
      // The right length but not the processor's password, so the message differs from that of the
      // length check.
      EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kPasswordMismatch});
    } else {
      EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kSixCharacters});
      EXPECT_EQ(field.text(), "");
      EXPECT_TRUE(field.focused());
      EXPECT_TRUE(timers().meterPoll.enabled());  // polling untouched
    }
    // Each lap starts with the lock screen up; the lock cases hide it again to reach their field.
    window->showLockScreen();
  }
}

TEST_F(Lock, WithThePortClosedNothingIsSentAndTheTextStays) {
  click();  // disconnect
  const std::size_t frames = sim().frames().size();
  type(sys().lockPasswordField, "abc123");
  // A leftover in the receive buffer shows that the click clears it even when it then sends
  // nothing.
  link().receiveHexBuffer = "F0";
  sys().lockButton.userClick();
  EXPECT_EQ(link().receiveHexBuffer, "");
  // With the port open the field would be empty by now; here the user keeps what was typed.
  EXPECT_EQ(sys().lockPasswordField.text(), "abc123");
  window->showLockScreen();
  type(sys().unlockPasswordField, "abc123");
  sys().unlockButton.userClick();
  EXPECT_EQ(sys().unlockPasswordField.text(), "abc123");
  vt.pump.runFor(1000);
  EXPECT_EQ(sim().frames().size(), frames);
  EXPECT_TRUE(dialogs.messages().empty());
}

// The counterpart of the lock reply case above: a program that arrives with its lock byte set also
// sets deviceLocked, and then losing the link closes the window instead of leaving the lock screen
// up.
TEST_F(Lock, ALockedProgramEndsTheProgramWhenTheLinkIsLost) {
  sim().script().lockedProgram = true;
  sys().recallButton.userClick();  // a recall brings the locked program
  // Long enough for the whole program to arrive after the recall.
  vt.pump.runFor(1500);
  ASSERT_TRUE(lockScreenShown());
  ASSERT_EQ(model().settings.deviceLocked, 1);
  sim().script().silent = true;
  vt.pump.runFor(6000);
  EXPECT_TRUE(window->closing());
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"Disconnect,this software will close."});
}

TEST_F(Lock, ExitClosesTheWindow) {
  bool closed = false;
  // The handler only records the call, so the window object is still there to be checked
  // afterwards.
  window->onClose = [&] { closed = true; };
  lockWith("abc123");
  sys().exitButton.userClick();
  EXPECT_TRUE(closed);
  EXPECT_TRUE(window->closing());
  EXPECT_FALSE(link().portOpen);
}

}  // namespace
}  // namespace z9k::test
