// "Save To PC" and "Save All Group" as far as the link takes them: the
// processor's answers written byte for byte into the files the dialogs name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "device/link/message_builders.h"
#include "sim/program_image.h"
#include "sim/wire.h"
#include "tests/e2e/link_fixture.h"
#include "ui/shared/program_file_memo.h"

namespace z9k::test {
namespace {

namespace fs = std::filesystem;

// The tests set the pending flag and send the request themselves instead of clicking a button, so
// what they exercise is the link, the reply's handling and the file dialog.
struct SaveFiles : LinkFixture {
  fs::path dir;

  void SetUp() override {
    LinkFixture::SetUp();
    // The process id and the test name keep tests that run side by side out of each other's
    // folder.
    dir = fs::temp_directory_path() /
          ("e2e_save_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Replies carry the id the requests name.
    model().settings.deviceId = 3;
    connect();
    ASSERT_TRUE(link().portOpen);
  }
  void TearDown() override { fs::remove_all(dir); }

  static std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // What the System page's buttons do before the processor answers.
  void stopPolling() {
    timers().meterPoll.stop();
    timers().sendScan.stop();
    timers().replyWatchdog.stop();
    vt.pump.runFor(50);
    shell().programFileMemo.clear();
  }
};

TEST_F(SaveFiles, SaveToPcWritesTheProgramReplyAsOneLine) {
  sim::ProgramImage& im = sim().state().program;
  // The gain changes only in the simulator, after the connection has read the program, so the
  // model still holds the old code. Simulator channel 2 is model entry 3: if the reply were loaded
  // and not just saved, that entry would become 7800.
  sim::setGainCode(im, 2, 7800);
  im[sim::offsetOf(sim::Field::Password, 0)] = 0xFF;
  const int gainBefore = model().settings.channelGainCode[3];
  stopPolling();
  model().transfer.saveToPcPending = true;
  dialogs.answerNext({(dir / "Pro_Z9K").string()});
  window->link().connection().sendDirectRequest(frames::Command::ProgramRequest);
  vt.pump.runFor(1500);

  const std::string line = hexOf(sim::programReply(3, im));
  // 668 bytes at two digits each. Characters 10 and 11 are byte 5, the device id.
  ASSERT_EQ(line.size(), 1336u);
  ASSERT_EQ(line.substr(10, 2), "03");
  EXPECT_EQ(read(dir / "Pro_Z9K"), line + "\r\n");
  ASSERT_EQ(dialogs.fileDialogs().size(), 1u);
  EXPECT_EQ(dialogs.fileDialogs()[0].fileName, "Pro_Z9K");
  EXPECT_EQ(model().settings.channelGainCode[3], gainBefore);
  // stopPolling turned this timer off, so the finished save must have started it again.
  EXPECT_TRUE(timers().meterPoll.enabled());

  // Read back the way both loads read: the same 1336 characters.
  EXPECT_EQ(
      readProgramFileText(dialogs, shell().programFileMemo, (dir / "Pro_Z9K").string()).joined,
      line);
}

TEST_F(SaveFiles, SaveAllGroupWritesThirtyDumpsInTheOrderTheyCame) {
  stopPolling();
  model().transfer.saveAllPending = true;
  model().transfer.dumpCount = 0;
  dialogs.answerNext({(dir / "all").string()});
  // Slot 5 first: it stands on line 1 whatever its slot byte says.
  std::string expected;
  // The slots are asked for as 5, 0, 1, 2, 3, 4, 6 and so on up to 29, each once, so a file sorted
  // by slot would not match.
  for (int k = 0; k < 30; ++k) {
    const int slot = k == 0 ? 5 : k <= 5 ? k - 1 : k;
    link().transmitFrame = messages::presetDumpRequestMessage(3, slot);
    window->link().serial().writeTransmitFrame();
    vt.pump.runFor(700);
    expected += hexOf(sim::presetDumpReply(3, std::uint8_t(slot),
                                           sim().state().stored[std::size_t(slot)])) +
                "\r\n";
  }
  vt.pump.runFor(20);  // the dialog opens after the receive handler
  EXPECT_EQ(read(dir / "all"), expected);
  // A dump has one byte more than a program reply, the slot at byte 7 behind the command 7F. That
  // makes 669 bytes, or 1338 characters, and 1340 with the line end.
  EXPECT_EQ(expected.size(), 30u * 1340u);
  EXPECT_EQ(expected.substr(12, 4), "7F05");
  ASSERT_EQ(dialogs.fileDialogs().size(), 1u);
  EXPECT_EQ(dialogs.fileDialogs()[0].fileName, "Vaskel_All_data");
  EXPECT_EQ(dialogs.fileDialogs()[0].filter, "Pro_AllGroup_Data");
  EXPECT_FALSE(model().transfer.saveAllPending);

  const auto file = readProgramFileText(dialogs, shell().programFileMemo, (dir / "all").string());
  EXPECT_FALSE(file.unfit);
  // Joining drops the line ends: 30 times 1338 is 40140.
  EXPECT_EQ(file.joined.size(), 40140u);
}

TEST_F(SaveFiles, ACancelledSaveWritesNothingAndPollingResumes) {
  stopPolling();
  model().transfer.saveToPcPending = true;
  dialogs.answerNext({std::nullopt});
  window->link().connection().sendDirectRequest(frames::Command::ProgramRequest);
  vt.pump.runFor(1500);
  // SetUp made this folder empty, so a file written under another name would show up too.
  EXPECT_TRUE(fs::is_empty(dir));
  EXPECT_FALSE(model().transfer.saveToPcPending);
  EXPECT_TRUE(timers().meterPoll.enabled());
  EXPECT_TRUE(dialogs.messages().empty());
}

}  // namespace
}  // namespace z9k::test
