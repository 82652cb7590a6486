// Storing and recalling user programs against the simulated processor: the
// frames, the wait panel's course, the lists and the last-program label.
#include <gtest/gtest.h>

#include "tests/e2e/e2e_system_fixture.h"
#include "ui/main/channel_pages.h"
#include "ui/system/preset_transfers.h"

namespace z9k::test {
namespace {

// One store: what is in the name field, the slot counted from 0, and what the frame, the field and
// the recall list must hold afterwards. The lists show the slot counted from 1.
struct StoreCase {
  const char* typed;
  int slot;
  const char* nameBytesHex;  // frame bytes 8..27
  const char* edit;          // the field afterwards
  const char* recallItem;    // the recall list's item at the slot afterwards
};

// In turn: blanks and a tab trimmed at both ends, an empty name sent as twenty zero bytes, a name
// that fills all twenty bytes in the last slot, and an accented letter whose two UTF-8 bytes C3 A9
// go out as A8 A6 in code page 936.
const StoreCase kStores[] = {
    {"  Live Mix\t ", 4, "4C697665204D6978000000000000000000000000", "Live Mix",
     "User define 5 :Live Mix"},
    {"", 0, "0000000000000000000000000000000000000000", "", "User define 1 :"},
    {"ABCDEFGHIJKLMNOPQRST", 29, "4142434445464748494A4B4C4D4E4F5051525354", "ABCDEFGHIJKLMNOPQRST",
     "User define 30 :ABCDEFGHIJKLMNOPQRST"},
    {"Caf\xC3\xA9", 7, "436166A8A6000000000000000000000000000000", "Caf\xC3\xA9",
     "User define 8 :Caf\xC3\xA9"},
};

TEST_F(SystemEndToEnd, StoreSendsSlotAndTrimmedNameAndUpdatesTheLists) {
  for (const StoreCase& c : kStores) {
    SCOPED_TRACE(c.typed);
    sys().storeList.userSelect(c.slot);
    // No case stores to slot 2, so a changed selection could only come from the update of the
    // recall list.
    sys().recallList.userSelect(2);
    sys().presetNameField.setText(c.typed);
    const Tick t0 = vt.clock.now();
    sys().storeButton.userClick();
    const auto stores = received(sim::cmd::kStore, t0);
    ASSERT_EQ(stores.size(), 1u);
    const std::string hex = hexOf(stores[0].bytes);
    // Seven header bytes, the slot, twenty name bytes and F7 make 29.
    ASSERT_EQ(stores[0].bytes.size(), 29u);
    // Two hex digits a byte, so the first 16 digits are bytes 0 to 7. Slot 29 ends them with 1D.
    EXPECT_EQ(hex.substr(0, 16), "F000012A03000C" + std::string(hexOf({std::uint8_t(c.slot)})));
    EXPECT_EQ(hex.substr(16, 40), c.nameBytesHex);
    EXPECT_EQ(hex.substr(56), "F7");
    EXPECT_EQ(sys().presetNameField.text(), c.edit);
    EXPECT_EQ(sys().recallList.item(c.slot), c.recallItem);
    EXPECT_EQ(sys().recallList.itemIndex(), 2);  // the selection stays
    EXPECT_EQ(sys().lastProgramLabel.caption(), "User define " + std::to_string(c.slot + 1));
    // Outlasts the eight-second wait, so the next lap starts with the page enabled again.
    vt.pump.runFor(8500);
    // Choosing the slot again shows the stored name.
    sys().storeList.userSelect(c.slot == 0 ? 1 : 0);
    // The other slot was chosen first so that this is a real change of selection, which loads the
    // name into the field.
    sys().storeList.userSelect(c.slot);
    EXPECT_EQ(sys().presetNameField.text(), c.edit);
  }
}

// The wait has a fixed length, measured from before the click. The checks stand 10 ms either side
// of its end, at 7990 and 8010 ms.
TEST_F(SystemEndToEnd, StoreHoldsTheWaitForEightSecondsWithPollingPaused) {
  sys().storeList.userSelect(3);
  sys().presetNameField.setText("Hall");
  const Tick t0 = vt.clock.now();
  sys().storeButton.userClick();
  EXPECT_TRUE(waitShown());
  EXPECT_EQ(shell().waitProgress.percent(), 0);
  runUntil(t0 + 4010);
  // 4010 of 8000 ms is just past the half.
  EXPECT_EQ(shell().waitProgress.percent(), 50);
  EXPECT_TRUE(waitShown());
  runUntil(t0 + 7990);
  EXPECT_TRUE(waitShown());
  EXPECT_EQ(pollsSince(t0), 0u);
  vt.pump.runFor(20);
  EXPECT_FALSE(shell().waitPanel.visible());
  EXPECT_TRUE(shell().pageControl.enabled());
  EXPECT_TRUE(shell().topBar.enabled());
  vt.pump.runFor(600);
  // Polling starts again only after the wait, and 600 ms leaves room for exactly one poll.
  EXPECT_EQ(pollsSince(t0), 1u);
  EXPECT_EQ(sim::nameOf(sim().state().stored[3]), "Hall");
  EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(SystemEndToEnd, RecallSendsTheMuteOptionAndTakesTheProgramWithoutNames) {
  struct Case {
    RadioButton* option;
    int slot;
    int muteByte;
  };
  // The simulator counts channels from 0 and the model from 1, so this gain is read back as
  // channelGainCode[1].
  sim::setGainCode(sim().state().stored[6], 0, 8157);  // In A at -3.5 dB in slot 6
  // The same slot is recalled twice with opposite options, so the second lap also shows that the
  // mute bits are cleared again.
  for (const Case& c : {Case{&sys().muteOnRecall, 6, 1}, Case{&sys().unmuteOnRecall, 6, 0}}) {
    SCOPED_TRACE(c.muteByte);
    c.option->userClick();
    sys().recallList.userSelect(c.slot);
    const Tick t0 = vt.clock.now();
    sys().recallButton.userClick();
    EXPECT_TRUE(waitShown());
    EXPECT_EQ(sys().lastProgramLabel.caption(), "User define 7");
    const auto recalls = received(sim::cmd::kRecall, t0);
    ASSERT_EQ(recalls.size(), 1u);
    // After the command byte 15 come the slot, 06, and the mute option, 01 or 00.
    EXPECT_EQ(hexOf(recalls[0].bytes),
              "F000012A030015"
              "06" +
                  hexOf({std::uint8_t(c.muteByte)}) + "F7");
    // 50 ms before the write; the 668-byte answer takes about 0.7 s.
    EXPECT_GE(recalls[0].startedAt - t0, 50u);
    vt.pump.runFor(1500);
    // Unlike a store, a recall ends its wait when the answer arrives and not after a fixed time.
    EXPECT_FALSE(shell().waitPanel.visible());
    EXPECT_TRUE(shell().topBar.enabled());
    EXPECT_FALSE(model().transfer.recallPending);
    EXPECT_EQ(model().settings.channelGainCode[1], 8157);
    EXPECT_EQ(shell().waitPanel.form().get<Edit>("gainFields[0]").text(), "-3.5 dB");
    // The option covers the low four bits of the mask: all set with mute byte 1, all clear with 0.
    EXPECT_EQ(model().settings.muteMask[0] & 0x0F, c.muteByte ? 0x0F : 0);
    EXPECT_TRUE(received(sim::cmd::kNamesRequest, t0).empty());
    EXPECT_GE(pollsSince(t0), 1u);
    // Runs past the eight-second time-out, which must have been stopped by the answer and so shows
    // no retry message.
    vt.pump.runFor(8000);
    EXPECT_TRUE(dialogs.messages().empty());
  }
}

TEST_F(SystemEndToEnd, UnansweredRecallEndsAfterEightSecondsWithRetry) {
  sim().script().unanswered = {sim::cmd::kRecall};
  const int gainBefore = model().settings.channelGainCode[1];
  sys().recallList.userSelect(9);
  const Tick t0 = vt.clock.now();
  sys().recallButton.userClick();
  // The time-out starts once the message is written.
  const Tick sent = vt.clock.now();
  runUntil(sent + 7990);
  EXPECT_TRUE(waitShown());
  EXPECT_TRUE(dialogs.messages().empty());
  EXPECT_EQ(pollsSince(t0), 0u);
  runUntil(sent + 8010);
  ASSERT_EQ(dialogs.messages(), std::vector<std::string>{kRecallRetry});
  EXPECT_FALSE(shell().waitPanel.visible());
  EXPECT_TRUE(shell().pageControl.enabled());
  // The time-out ends the wait but leaves the recall marked as pending.
  EXPECT_TRUE(model().transfer.recallPending);
  EXPECT_EQ(model().settings.channelGainCode[1], gainBefore);
  // The label follows the request and not the answer: slot 9 is named although its program never
  // came.
  EXPECT_EQ(sys().lastProgramLabel.caption(), "User define 10");
  vt.pump.runFor(600);
  EXPECT_GE(pollsSince(t0), 1u);  // polling resumed, the link stays up
  EXPECT_TRUE(link().portOpen);
}

TEST_F(SystemEndToEnd, ARecalledLockedProgramShowsTheLockScreen) {
  sim().script().lockedProgram = true;
  sys().recallButton.userClick();
  vt.pump.runFor(1500);
  EXPECT_TRUE(lockScreenShown());
  // The lock screen takes the place of the wait panel that the recall had put up.
  EXPECT_FALSE(shell().waitPanel.visible());
  EXPECT_EQ(model().settings.deviceLocked, 1);
}

TEST_F(SystemEndToEnd, WithThePortClosedNeitherOkDoesAnything) {
  click();  // disconnect
  ASSERT_FALSE(link().portOpen);
  const std::size_t frames = sim().frames().size();
  sys().presetNameField.setText(" x ");
  sys().storeButton.userClick();
  sys().recallButton.userClick();
  // Longer than the store's wait and the recall's time-out, so a timer started by either click
  // would have shown its effect.
  vt.pump.runFor(9000);
  EXPECT_EQ(sim().frames().size(), frames);
  // The blanks are still there: the handler returns before it trims the name.
  EXPECT_EQ(sys().presetNameField.text(), " x ");
  EXPECT_FALSE(shell().waitPanel.visible());
  EXPECT_FALSE(model().transfer.recallPending);
  EXPECT_TRUE(dialogs.messages().empty());
}

}  // namespace
}  // namespace z9k::test
