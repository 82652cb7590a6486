// A single-program file applied to the window after Load From PC has sent it:
// taken in like a received program, without the processor's own answers.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "device/link/pending_slots.h"
#include "sim/program_image.h"
#include "sim/wire.h"
#include "tests/e2e/link_fixture.h"
#include "ui/main/channel_pages.h"

namespace z9k::test {
namespace {

// Puts the text of a program file into the link's receive buffer and has the window apply it, with
// a simulated processor connected. The tests then check which settings and fields changed, which
// had to stay, and which frames the processor received. SetUp connects first, because the tests
// check that applying a file leaves the port open and writes nothing to the line.
struct FileApply : LinkFixture {
  void SetUp() override {
    LinkFixture::SetUp();
    connect();
    ASSERT_TRUE(link().portOpen);
  }
  // As Load From PC calls it: the file text in the buffer, polling stopped.
  void apply(const std::string& text) {
    timers().meterPoll.stop();
    timers().replyWatchdog.stop();
    link().receiveHexBuffer = text;
    window->applyProgramImageText();
  }
  // Code 8000 on Out 1 reads (8000 - 8192) / 10 = -19.2 dB. The preset number and the six password
  // digits are filled in so that a test notices if they reach the settings.
  static sim::ProgramImage aFile(std::uint8_t locked) {
    sim::ProgramImage im = sim::defaultProgram();
    sim::setGainCode(im, 4, 8000);
    im[sim::offsetOf(sim::Field::Locked)] = locked;
    im[sim::offsetOf(sim::Field::PresetNumber)] = 17;
    for (int i = 0; i < 6; ++i) im[sim::offsetOf(sim::Field::Password, i)] = '9';
    return im;
  }
};

TEST_F(FileApply, TakesTheProgramAndLockByteButNothingElseOfTheProcessors) {
  const std::string file = hexOf(sim::programReply(0, aFile(1)));
  std::string lower = file;
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  // Another id, another command and no F7: nothing but the image is read.
  const std::string foreign =
      "F000012A0355"
      "07" +
      file.substr(14, 1320) + "00";
  // In the third text the seven header bytes (14 digits) are replaced, the 660 image bytes (1320
  // digits) are kept, and 00 stands in place of F7.
  for (const std::string& text : {file, lower, foreign}) {
    // Set back for each text; otherwise the 1 and 8000 left by the first would let the later ones
    // pass unread.
    model().settings.deviceLocked = 0;
    model().settings.channelGainCode[5] = 8192;
    const std::string label = window->system().lastProgramLabel.caption();
    const auto password = model().settings.devicePassword;
    const int number = model().settings.presetNumber;
    const std::size_t frames = sim().frames().size();
    apply(text);
    EXPECT_EQ(model().settings.channelGainCode[5], 8000);
    EXPECT_EQ(window->pages().gain.gainField(4).text(), "-19.2 dB");
    EXPECT_EQ(model().settings.deviceLocked, 1);
    EXPECT_FALSE(shell().lockPanel.visible());
    EXPECT_TRUE(shell().pageControl.visible());
    EXPECT_EQ(model().settings.presetNumber, number);
    EXPECT_EQ(model().settings.devicePassword, password);
    EXPECT_EQ(window->system().lastProgramLabel.caption(), label);
    EXPECT_TRUE(link().portOpen);
    EXPECT_TRUE(link().receiveHexBuffer.empty());
    vt.pump.runFor(0);
    EXPECT_EQ(sim().frames().size(), frames);  // nothing written
  }
}

TEST_F(FileApply, AGainStillWaitingToBeSentIsDropped) {
  window->showPage(shell().gainPage);
  Edit& gain = window->pages().gain.gainField(4);
  gain.userClick();
  // No time runs between Enter and the apply, so the gain frame is still in its slot.
  for (char k : std::string("3\r")) gain.userKey(k);
  ASSERT_TRUE(link().pendingSend[std::size_t(gainSlot(4))]);
  apply(hexOf(sim::programReply(0, aFile(0))));
  EXPECT_EQ(gain.text(), "-19.2 dB");
  for (int slot = 1; slot <= kPendingSlots; ++slot)
    EXPECT_FALSE(link().pendingSend[std::size_t(slot)]);
  const std::size_t frames = sim().frames().size();
  // With polls and the send scan running again, a gain left in a slot would go out within these
  // two seconds.
  timers().meterPoll.start();
  timers().sendScan.start();
  vt.pump.runFor(2000);
  for (std::size_t i = frames; i < sim().frames().size(); ++i)
    EXPECT_NE(sim().frames()[i].bytes[6], 0x06);
}

TEST_F(FileApply, OnlyTheLastLockByteDecidesWhetherALostLinkClosesTheProgram) {
  struct Case {
    std::uint8_t received;
    std::uint8_t file;
    const char* message;
  };
  // Closing ends the test, so it comes last.
  const Case cases[] = {{1, 0, "Disconnect."}, {0, 1, "Disconnect,this software will close."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // The opposite of the file's byte, so the outcome shows which of the two counts.
    model().settings.deviceLocked = c.received;
    apply(hexOf(sim::programReply(0, aFile(c.file))));
    EXPECT_EQ(model().settings.deviceLocked, c.file);
    timers().meterPoll.start();
    timers().sendScan.start();
    // Polls without an answer are what makes the link count as lost.
    sim().script().unanswered = {sim::cmd::kMeterPoll};
    dialogs.clear();
    runUntilMessage();
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(window->closing(), c.file == 1);
    sim().script().unanswered.clear();
    if (!window->closing()) connect();
  }
}

}  // namespace
}  // namespace z9k::test
