// The four PC-file buttons against the simulated processor and real files:
// what is written, what a file sends back, and what each rejects.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "tests/e2e/e2e_files_fixture.h"
#include "ui/system/pc_files.h"

namespace z9k::test {
namespace {

// The preset number and a gain are altered in the simulator only, once the link is up. The label
// and the model would follow them if the reply were loaded, so their staying put shows that it
// went to the file alone.
TEST_F(Files, SaveToPcWritesTheReplyAsReceivedAndChangesNothingShown) {
  sim().state().program[sim::offsetOf(sim::Field::PresetNumber)] = 9;
  const std::string label = sys().lastProgramLabel.caption();
  // Model entry 5 is simulator channel 4, the one changed on the next line.
  const int gain = model().settings.channelGainCode[5];
  sim::setGainCode(sim().state().program, 4, 7900);
  dialogs.answerNext({path("one")});
  const Tick t0 = vt.clock.now();
  button("saveToPcButton").userClick();
  EXPECT_FALSE(shell().waitPanel.visible());  // no wait for this one
  vt.pump.runFor(1500);
  EXPECT_EQ(read(path("one")), hexOf(sim::programReply(0, sim().state().program)) + "\r\n");
  EXPECT_EQ(sys().lastProgramLabel.caption(), label);
  EXPECT_EQ(model().settings.channelGainCode[5], gain);
  EXPECT_TRUE(received(sim::cmd::kNamesRequest, t0).empty());
  EXPECT_GE(pollsSince(t0), 1u);  // polling resumed after the file

  // A cancelled dialog writes nothing and still resumes polling.
  dialogs.answerNext({std::nullopt});
  const Tick t1 = vt.clock.now();
  button("saveToPcButton").userClick();
  vt.pump.runFor(1500);
  EXPECT_EQ(model().settings.channelGainCode[5], gain);
  EXPECT_GE(pollsSince(t1), 1u);
  EXPECT_EQ(dialogs.fileDialogs().back().fileName, path("one"));  // the last name is offered
}

// The same program is loaded from four spellings of its file. Letter case, line breaks and the
// header's id and command make no difference; the image behind the header is what gets sent.
TEST_F(Files, LoadFromPcSendsTheFilesImageAndShowsItWithoutItsTail) {
  const std::string reply = hexOf(sim::programReply(0, fileProgram()));
  std::string lower = reply;
  std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
  std::string foreign = reply;
  // Characters 10 to 13 are bytes 5 and 6 of the header, so the image, which starts at character
  // 14, is untouched.
  foreign.replace(10, 4, "7F05");  // another device id and command
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"upper case on one line", reply + "\r\n"},
      {"lower case", lower + "\r\n"},
      {"over three lines",
       reply.substr(0, 500) + "\n" + reply.substr(500, 500) + "\r" + reply.substr(1000) + "\r\n"},
      {"another id and command", foreign},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Back to the default program before each pass, or the checks on gain and name could succeed
    // on what the previous case had uploaded.
    sim().state().program = sim::defaultProgram();
    writeFile(path("load"), c.text);
    dialogs.answerNext({path("load")});
    const std::string label = sys().lastProgramLabel.caption();
    const Tick t0 = vt.clock.now();
    button("loadFromPcButton").userClick();  // runs to the end of its 8 s wait
    EXPECT_GE(static_cast<Tick>(vt.clock.now() - t0), 8100u);
    const auto writes = received(sim::cmd::kProgramWrite, t0);
    ASSERT_EQ(writes.size(), 1u);
    // Seven header bytes and the 661 after them, 668 in all, as many as the file's 1336 characters
    // stand for.
    EXPECT_EQ(writes[0].bytes.size(), 7u + 661u);
    EXPECT_EQ(sim::gainCode(sim().state().program, 4), 7900);
    EXPECT_EQ(sim::nameOf(sim().state().program), "From the PC");
    EXPECT_EQ(model().settings.channelGainCode[5], 7900);
    // One code is a tenth of a decibel: 8157 shows as -3.5 dB, and 7900 lies 257 codes lower,
    // which gives -29.2 dB.
    EXPECT_EQ(named<Edit>("gainFields[4]").text(), "-29.2 dB");
    EXPECT_EQ(sys().lastProgramLabel.caption(), label);
    EXPECT_FALSE(shell().waitPanel.visible());
    EXPECT_TRUE(shell().topBar.enabled());
    EXPECT_TRUE(dialogs.messages().empty());
    vt.pump.runFor(600);
    EXPECT_GE(pollsSince(t0), 1u);
  }
}

// The lock byte belongs to the tail that the processor does not take from an uploaded image. The
// model does take it from the file, yet the page stays usable.
TEST_F(Files, ALockedProgramFileSetsTheFlagButShowsNoLockScreen) {
  sim::ProgramImage im = fileProgram();
  im[sim::offsetOf(sim::Field::Locked)] = 1;
  writeFile(path("locked"), hexOf(sim::programReply(0, im)) + "\r\n");
  dialogs.answerNext({path("locked")});
  button("loadFromPcButton").userClick();
  EXPECT_EQ(model().settings.deviceLocked, 1);
  EXPECT_FALSE(lockScreenShown());
}

TEST_F(Files, DamagedOrCancelledLoadsSendNothing) {
  const std::string reply = hexOf(sim::programReply(0, fileProgram()));
  std::string badPair = reply;
  // Index 700 is the first digit of byte 350. The length stays right, so only the check of the
  // digits can refuse this file, and it has a message of its own.
  badPair[700] = 'G';
  // The total of 30 times kDumpChars is right and every character is a hex digit, but without line
  // ends the file is still refused.
  const std::string allOnOneLine(kDumpChars * 30, 'A');
  struct Case {
    const char* name;
    const char* button;
    std::optional<std::string> text;  // nothing: the dialog is cancelled
    std::vector<std::string> messages;
  };
  // An empty file is treated like a cancelled dialog, with no message, while a file one character
  // short is reported as damaged.
  const Case cases[] = {
      {"cancelled", "loadFromPcButton", std::nullopt, {}},
      {"empty file", "loadFromPcButton", "", {}},
      {"one character short", "loadFromPcButton", reply.substr(1), {kFileDamaged}},
      {"a pair that is not hex", "loadFromPcButton", badPair, {kFileDamagedPair}},
      {"all programs cancelled", "loadAllFromPcButton", std::nullopt, {}},
      {"all programs too short", "loadAllFromPcButton", reply, {kAllFileDamaged}},
      {"all programs on one line", "loadAllFromPcButton", allOnOneLine, {kAllFileDamaged}},
      {"all programs with a bad pair",
       "loadAllFromPcButton",
       std::string(kDumpChars * 30 - 1, 'A') + "x",
       {kAllFileDamaged}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.text) writeFile(path("bad"), *c.text);
    expectLoadRefused(c.button, c.text ? std::optional<std::string>(path("bad")) : std::nullopt,
                      c.messages);
  }
}

// Neither load may block on a stream or read a huge file whole; each says what
// that button says of a damaged file, or the system's text, and sends nothing.
TEST_F(Files, StreamsDirectoriesAndHugeFilesSendNothing) {
  // Sound files but for blank lines that take them past the bound.
  const std::string blankLines(kMaxProgramFileText, '\n');
  // With the blank lines left out this is a complete program, so it is the size of the text that
  // gets it refused.
  writeFile(path("huge one"), hexOf(sim::programReply(0, fileProgram())) + blankLines);
  std::string all;
  for (int k = 0; k < 30; ++k) {
    all += hexOf(sim::presetDumpReply(0, std::uint8_t(k), sim::defaultStoredProgram(k))) + "\r\n";
  }
  writeFile(path("huge all"), all + blankLines);
  // Nobody writes to this pipe, so a plain blocking open for reading would hang the test.
  // /dev/zero is the opposite case: it opens at once and never reaches an end.
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
  fs::create_directory(path("folder"));
  struct Case {
    const char* button;
    std::string path;
    const char* message;
  };
  const Case cases[] = {
      {"loadFromPcButton", path("huge one"), kFileDamaged},
      {"loadFromPcButton", "/dev/zero", kFileDamaged},
      {"loadFromPcButton", path("fifo"), kFileDamaged},
      {"loadFromPcButton", path("folder"), "Is a directory"},
      {"loadAllFromPcButton", path("huge all"), kAllFileDamaged},
      {"loadAllFromPcButton", "/dev/zero", kAllFileDamaged},
      {"loadAllFromPcButton", path("fifo"), kAllFileDamaged},
      {"loadAllFromPcButton", path("folder"), "Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + c.path);
    expectLoadRefused(c.button, c.path, {c.message});
  }
}

TEST_F(Files, SaveAllGroupThenLoadAllGroupPutsEveryImageBackByPosition) {
  auto& stored = sim().state().stored;
  // A different gain in each slot, 7800 to 7829, makes every image unique, so one that lands in
  // the wrong place is noticed.
  for (int k = 0; k < 30; ++k) sim::setGainCode(stored[std::size_t(k)], 0, 7800 + k);
  dialogs.answerNext({path("all")});
  const Tick t0 = vt.clock.now();
  button("saveAllToPcButton").userClick();
  EXPECT_TRUE(shell().waitPanel.visible());
  EXPECT_TRUE(shell().topBar.enabled());  // the link can still be closed
  vt.pump.runFor(30 * 700 + 2000);
  EXPECT_EQ(received(sim::cmd::kDumpRequest, t0).size(), 30u);
  const std::string all = read(path("all"));
  // Checked before the loop, because substr throws when its start lies beyond the end of the text.
  ASSERT_EQ(all.size(), 30u * (kDumpChars + 2));
  for (int k = 0; k < 30; ++k) {
    EXPECT_EQ(all.substr(std::size_t(k) * (kDumpChars + 2), kDumpChars + 2),
              hexOf(sim::presetDumpReply(0, std::uint8_t(k), stored[std::size_t(k)])) + "\r\n");
  }
  EXPECT_FALSE(shell().waitPanel.visible());
  EXPECT_GE(pollsSince(t0), 1u);

  // Swap the first two records: the slot bytes they carry do not decide.
  std::string swapped = all.substr(kDumpChars + 2, kDumpChars + 2) + all.substr(0, kDumpChars + 2) +
                        all.substr(2 * (kDumpChars + 2));
  writeFile(path("swapped"), swapped);
  // stored is a reference to the simulator's live slots, which the upload overwrites, so the old
  // contents have to be copied first.
  const auto before = stored;
  dialogs.answerNext({path("swapped")});
  const Tick t1 = vt.clock.now();
  button("loadAllFromPcButton").userClick();
  EXPECT_TRUE(shell().waitPanel.visible());
  vt.pump.runFor(60000);  // each image takes about 0.7 s on the line
  const auto uploads = received(sim::cmd::kPresetWrite, t1);
  ASSERT_EQ(uploads.size(), 30u);
  // Byte 7 of a preset write is the target slot. It counts from 0 to 29 with the position in the
  // file, so the first line, which held slot 1, goes to slot 0.
  for (int k = 0; k < 30; ++k) EXPECT_EQ(uploads[std::size_t(k)].bytes[7], k);
  EXPECT_EQ(stored[0], before[1]);
  EXPECT_EQ(stored[1], before[0]);
  EXPECT_EQ(stored[29], before[29]);
  // The program asked for at the end is taken in, and the names follow.
  EXPECT_EQ(received(sim::cmd::kProgramRequest, t1).size(), 1u);
  EXPECT_EQ(received(sim::cmd::kNamesRequest, t1).size(), 1u);
  EXPECT_FALSE(shell().waitPanel.visible());
  EXPECT_TRUE(shell().pageControl.enabled());
  // A new start time, so that polls sent before the upload ended cannot satisfy the check.
  const Tick t2 = vt.clock.now();
  vt.pump.runFor(1000);
  EXPECT_GE(pollsSince(t2), 1u);
}

TEST_F(Files, AnUnansweredProgramRequestAfterTheUploadEndsTheLink) {
  std::string all;
  for (int k = 0; k < 30; ++k) {
    all += hexOf(sim::presetDumpReply(0, std::uint8_t(k), sim::defaultStoredProgram(k))) + "\r\n";
  }
  writeFile(path("all"), all);
  // Set after the handshake, whose own program request was answered. The one that ends the upload
  // is sent, repeated once, and then given up.
  sim().script().unanswered = {sim::cmd::kProgramRequest};
  dialogs.answerNext({path("all")});
  button("loadAllFromPcButton").userClick();
  vt.pump.runFor(60000);
  EXPECT_EQ(received(sim::cmd::kProgramRequest).size(), 1u + 2u);  // handshake, end, repeat
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"overtime,please try again."});
  EXPECT_TRUE(linkClosed());
}

// One request goes unanswered, so the count stops at 29 and the file dialog is never opened.
// Unlike the unanswered program request after an upload, this timeout leaves the link open.
TEST_F(Files, SaveAllGroupWritesNothingWithTwentyNineAnswers) {
  sim().script().ignoreOnce = {sim::cmd::kDumpRequest};
  dialogs.answerNext({path("all")});
  const Tick t0 = vt.clock.now();
  button("saveAllToPcButton").userClick();
  // This is 26 s after the click, past the last request but well before the wait gives up, so the
  // panel is still up and no message has come.
  vt.pump.runFor(30 * 700 + 5000);
  EXPECT_FALSE(fs::exists(path("all")));
  EXPECT_EQ(model().transfer.dumpCount, 29);
  EXPECT_TRUE(shell().waitPanel.visible());
  EXPECT_TRUE(dialogs.messages().empty());
  // 16 s after the last answer, which comes 0.7 s behind the last request, the
  // wait gives up, and the link goes on.
  runUntil(t0 + 50 + 30 * 700 + 700 + 16000 + 100);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"Overtime,Please try again"});
  EXPECT_FALSE(fs::exists(path("all")));
  EXPECT_TRUE(dialogs.fileDialogs().empty());
  EXPECT_FALSE(model().transfer.saveAllPending);
  // The count starts again from zero, so the 29 answers of this attempt do not carry over into the
  // next save.
  EXPECT_EQ(model().transfer.dumpCount, 0);
  EXPECT_FALSE(shell().waitPanel.visible());
  EXPECT_TRUE(shell().pageControl.enabled());
  const Tick t1 = vt.clock.now();
  vt.pump.runFor(1000);
  EXPECT_GE(pollsSince(t1), 1u);
  EXPECT_TRUE(link().portOpen);
}

}  // namespace
}  // namespace z9k::test
