/*
 * Drives the connect handshake and the polling that follows it against a simulated processor that
 * is silent, answers wrongly, stops half-way or hangs up. A test sets the fault through
 * sim().script() or port->faults, clicks or connects, and then moves the simulated clock on by
 * running vt.pump; nothing waits in real time. The outcome is read from three places: the messages
 * the dialogs collected, the state of the link and its port, and the command byte, bytes[6], of
 * the frames the processor received. Times are simulated milliseconds, so they are checked to
 * within a few.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "sim/wire.h"
#include "tests/e2e/link_fixture.h"

namespace z9k::test {
namespace {

// kNoAnswer belongs to the waits before any of the program dump has come, kTryAgain to those after
// it has started. Both are compared whole, so they must match the program's wording letter for
// letter.
constexpr const char* kNoAnswer = "overtime,please make suer the device id correct.";
constexpr const char* kTryAgain = "overtime,please try again.";

TEST_F(LinkFixture, NoPortOrAFailedOpenSaysNoPortAndLeavesTheLinkClosed) {
  for (bool emptyList : {true, false}) {
    if (emptyList) {
      shell().portList.clear();
    } else {
      // The first round emptied the list; refilled, it lets this round get as far as opening a
      // port, so the open itself is what fails.
      window->link().connection().refillPortList();
      port->faults.open = true;
    }
    dialogs.clear();
    click();
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"No port."}) << emptyList;
    EXPECT_TRUE(linkClosed());
    EXPECT_FALSE(shell().waitPanel.visible());
    EXPECT_TRUE(shell().topBar.enabled());
    EXPECT_TRUE(link().portPath.empty());
  }
}

// Each row: how the processor misbehaves, the message, and when it shows,
// counted from the moment the processor has the request.
struct FailureRow {
  const char* name;
  std::function<void(LinkFixture&)> script;
  const char* message;
  int fromCommand;  // the request the time counts from
  // In milliseconds, without the close's pause; 0 skips the timing check in the loop.
  std::uint64_t after;
};

const FailureRow kRows[] = {
    {"silent", [](LinkFixture& f) { f.sim().script().silent = true; }, kNoAnswer, 0xA0, 800},
    {"another model", [](LinkFixture& f) { f.sim().state().model = "MORVENZ8K"; },
     "Please make suer the device is right.", 0xA0, 0},  // checked below: 10 ms after the reply
    {"no answer to the program request",
     [](LinkFixture& f) { f.sim().script().unanswered = {sim::cmd::kProgramRequest}; }, kNoAnswer,
     0x01, 800},
    {"a dump that starts and never ends",
     [](LinkFixture& f) {
       // With nullopt the rest of the dump never follows.
       f.sim().script().splitProgram = sim::Script::Split{100, std::nullopt};
     },
     kTryAgain, 0x01, 4000},
    {"no names reply",
     [](LinkFixture& f) { f.sim().script().unanswered = {sim::cmd::kNamesRequest}; }, kTryAgain,
     0x03, 6000},
};

TEST_F(LinkFixture, EveryHandshakeFailureEndsTheAttemptWithItsMessageInTime) {
  for (const FailureRow& row : kRows) {
    SCOPED_TRACE(row.name);
    // Rows share one processor, so the previous row's script and model must go before this row's
    // are set.
    sim().script() = {};
    sim().state().model = "MORVENZ9K";
    row.script(*this);
    dialogs.clear();
    // Frames of earlier rows stay in the list; the search below starts after them.
    const std::size_t before = sim().frames().size();
    click();
    runUntilMessage();
    ASSERT_EQ(dialogs.messages(), std::vector<std::string>{row.message});
    EXPECT_TRUE(linkClosed());
    EXPECT_FALSE(shell().waitPanel.visible());
    EXPECT_TRUE(shell().topBar.enabled());
    if (row.after > 0) {
      std::uint64_t requestAt = 0;
      for (std::size_t i = before; i < sim().frames().size(); ++i) {
        const auto& fr = sim().frames()[i];
        // The first match counts, because a request can be repeated: the names row expects its
        // message 6050 ms after the first 0x03, not after the repeat.
        if (fr.bytes[6] == row.fromCommand) {
          requestAt = std::uint64_t(Tick(fr.startedAt)) - 1000 - clickedAt;
          break;
        }
      }
      // The message follows the disconnect's 50 ms pause.
      EXPECT_NEAR(double(sinceClick() - requestAt), double(row.after + 50), 2.0);
    }
    // Nothing more follows: every watchdog of the attempt is over.
    vt.pump.runFor(10000);
    EXPECT_EQ(dialogs.messages().size(), 1u);
  }
}

TEST_F(LinkFixture, AnotherModelIsTurnedAway10MsAfterItsReplyWhichStaysInTheBuffer) {
  // As many characters as the accepted name, so the text alone differs.
  sim().state().model = "OTHERZ9K1";
  click();
  std::uint64_t complete = 0;
  for (int i = 0; i < 2000 && dialogs.messages().empty(); ++i) {
    vt.pump.runFor(1);
    // The buffer holds hex text, two characters a byte, so 64 characters are 32 bytes. Looking
    // after every millisecond dates the reply's arrival to within one.
    if (complete == 0 && link().receiveHexBuffer.size() >= 64) complete = sinceClick();
  }
  ASSERT_EQ(dialogs.messages(), std::vector<std::string>{"Please make suer the device is right."});
  EXPECT_NEAR(double(sinceClick() - complete), 10.0 + 50, 2.0);  // plus the close's 50 ms pause
  // Seven bytes, the last being the command byte A0: the close does not empty the buffer.
  EXPECT_EQ(link().receiveHexBuffer.substr(0, 14), "F000012A0300A0");
  EXPECT_EQ(model().link.deviceIdentity, "OTHERZ9K1");
  EXPECT_EQ(commands(), std::vector<int>{0xA0});
}

TEST_F(LinkFixture, AnsweredRepeatsOfTheProgramAndNamesRequestsStillComplete) {
  // The first dump starts and stops (so handshakeTimeout is off); only the repeat is whole.
  sim().script().splitProgram = sim::Script::Split{100, std::nullopt};
  sim().script().ignoreOnce = {sim::cmd::kNamesRequest};
  click();
  // Two commands, 0xA0 and 0x01, mean the first program request has arrived. Lifting the split
  // earlier would let the first dump through whole, and no repeat would be needed.
  for (int i = 0; i < 1000 && commands().size() < 2; ++i) vt.pump.runFor(1);
  sim().script().splitProgram.reset();
  vt.pump.runFor(9000);
  EXPECT_TRUE(dialogs.messages().empty());
  const std::vector<int> cmds = commands();
  ASSERT_GE(cmds.size(), 5u);
  EXPECT_EQ(std::vector<int>(cmds.begin(), cmds.begin() + 5),
            (std::vector<int>{0xA0, 0x01, 0x01, 0x03, 0x03}));
  // 0x00 is the meter poll, sent once the handshake is complete.
  EXPECT_EQ(cmds.back(), 0x00);
}

TEST_F(LinkFixture, PollingEnds4sAfterTheFirstUnansweredPoll) {
  connect();
  sim().script().unanswered = {sim::cmd::kMeterPoll};
  const std::size_t before = sim().frames().size();
  vt.pump.runFor(600);
  std::optional<Tick> firstUnanswered;
  // Starts at the frames received after the script changed, as earlier polls were answered.
  for (std::size_t i = before; i < sim().frames().size(); ++i) {
    if (sim().frames()[i].bytes[6] == 0x00) {
      firstUnanswered = sim().frames()[i].at;
      break;
    }
  }
  ASSERT_TRUE(firstUnanswered);
  runUntilMessage();
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"Disconnect."});
  EXPECT_NEAR(double(Tick(vt.clock.now() - *firstUnanswered)), 4000.0 + 50, 5.0);
  EXPECT_TRUE(linkClosed());
  EXPECT_FALSE(window->closing());
}

TEST_F(LinkFixture, PollingEndsTheProgramWhenTheLastImageWasLocked) {
  // Set before connecting, because the image that counts is the one the handshake fetches.
  sim().script().lockedProgram = true;
  connect();
  EXPECT_TRUE(shell().lockPanel.visible());  // the lock screen; the handshake went on
  EXPECT_EQ(commands().at(2), 0x03);
  sim().script().unanswered = {sim::cmd::kMeterPoll};
  runUntilMessage();
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"Disconnect,this software will close."});
  EXPECT_TRUE(window->closing());
  EXPECT_FALSE(port->isOpen());
  vt.pump.runFor(10000);
  EXPECT_EQ(dialogs.messages().size(), 1u);
}

TEST_F(LinkFixture, AHungUpProcessorIsDroppedByThePollingWatchdog) {
  connect();
  sim().hangUp();
  runUntilMessage();
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"Disconnect."});
  EXPECT_TRUE(linkClosed());
}

TEST_F(LinkFixture, AWriteThatFailsBreaksThePortAndTheWatchdogEndsTheLink) {
  connect();
  port->faults.write = true;
  // Long enough for a poll to be due; its write fails and breaks the port, yet the link stays open
  // until the watchdog ends it.
  vt.pump.runFor(600);
  EXPECT_TRUE(port->broken());
  EXPECT_TRUE(link().portOpen);
  // The port stays broken without the fault, so the link still ends; after the close broken() is
  // false again.
  port->faults.write = false;
  runUntilMessage();
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"Disconnect."});
  EXPECT_TRUE(linkClosed());
  EXPECT_FALSE(port->broken());
}

TEST_F(LinkFixture, ADisconnectJustAfterAPickDropsTheFrameForGood) {
  connect();
  // The gain array runs one ahead of the channel number: index 1 is channel 0, queued on the next
  // line.
  model().settings.channelGainCode[1] = 8000;
  window->link().queue().queueGainMessage(0);
  vt.pump.runFor(15);
  // Proves the moment is right: the frame has been picked from the queue but its write is still
  // waiting on this timer.
  ASSERT_TRUE(timers().frameWrite.enabled());
  shell().connectButton.userClick();
  vt.pump.runFor(1000);
  EXPECT_TRUE(linkClosed());
  connect();
  vt.pump.runFor(2000);
  const std::vector<int> cmds = commands();
  // Neither the picked frame nor its queue slot may surface on the new link.
  EXPECT_EQ(std::count(cmds.begin(), cmds.end(), 0x06), 0);
  EXPECT_EQ(cmds.back(), 0x00);
}

// The mends of the handshake.

TEST_F(LinkFixture, StrayBytesAfterTheIdentityRequestEndTheAttemptAfter2s) {
  sim().script().silent = true;
  click();
  vt.pump.runFor(300);
  sim().send({0x55, 0x55});  // stops identityTimeout, and nothing else comes
  runUntilMessage();
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kNoAnswer});
  // The 2 s run from the attempt's start, not from the stray bytes at 300 ms, which would put the
  // message past 2300.
  EXPECT_NEAR(double(sinceClick()), 2000.0 + 8 + 50, 3.0);
  EXPECT_TRUE(linkClosed());
}

TEST_F(LinkFixture, AnIdentityCutShortIsNotReadAndTheBoundEndsTheWait) {
  sim().script().silent = true;
  click();
  vt.pump.runFor(100);
  Bytes reply = sim::identityReply(0, "MORVENZ9K", "1.05 2023-11-20");
  reply.resize(20);  // 40 characters: more than 32, less than the whole reply
  sim().send(reply);
  runUntilMessage();
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kNoAnswer});
  // Neither the label nor the stored identity takes anything from the partial reply.
  EXPECT_EQ(shell().versionLabel.caption(), "Version 2.8.1 Fenwy");
  EXPECT_TRUE(model().link.deviceIdentity.empty());
}

TEST_F(LinkFixture, AnAnsweredIdentityLeavesNoBoundBehind) {
  connect(1000);
  // Well past the 2 s bound, so one left running would have shown its message by now.
  vt.pump.runFor(10000);
  EXPECT_TRUE(dialogs.messages().empty());
  EXPECT_EQ(shell().connectButton.caption(), "Connect");
}

TEST_F(LinkFixture, TransfersLeftFromTheLastLinkDoNotHijackTheHandshake) {
  TransferState& tr = model().transfer;
  // Save To PC sends the same program request as the handshake, so a flag left set would make the
  // reply's purpose ambiguous.
  tr.recallPending = tr.saveToPcPending = tr.saveAllPending = true;
  tr.dumpCount = 7;
  tr.presetUploadIndex = 3;
  SystemTimers& st = window->systemTimers();
  for (Timer* t : {&st.recallTimeout, &st.recallProgress, &st.storeProgress, &st.loadProgress,
                   &st.saveAllRequest, &st.loadAllUpload}) {
    t->start();
  }
  connect();
  const std::vector<int> cmds = commands();
  ASSERT_GE(cmds.size(), 3u);
  // The handshake's requests come in order with no transfer's frame between them, although the
  // transfer timers were running at the click.
  EXPECT_EQ(std::vector<int>(cmds.begin(), cmds.begin() + 3), (std::vector<int>{0xA0, 0x01, 0x03}));
  EXPECT_FALSE(tr.recallPending || tr.saveToPcPending || tr.saveAllPending);
  EXPECT_EQ(tr.dumpCount + tr.presetUploadIndex, 0);
  for (Timer* t : {&st.recallTimeout, &st.recallProgress, &st.storeProgress, &st.loadProgress,
                   &st.saveAllRequest, &st.loadAllUpload}) {
    EXPECT_FALSE(t->enabled()) << t->name();
  }
  EXPECT_FALSE(shell().waitPanel.visible());
}

TEST_F(LinkFixture, AnIdentityUnaskedWhilePollingRestartsTheHandshakeToTheEnd) {
  connect();
  // A queued frame picked just before is dropped with the queue's stop.
  model().settings.channelGainCode[1] = 8000;
  window->link().queue().queueGainMessage(0);
  vt.pump.runFor(15);
  sim().sendIdentity();
  // No time passes between sending the identity and this count, so every frame it provokes is
  // included.
  const std::size_t before = sim().frames().size();
  vt.pump.runFor(4000);
  std::vector<int> after;
  for (std::size_t i = before; i < sim().frames().size(); ++i) {
    after.push_back(sim().frames()[i].bytes[6]);
  }
  ASSERT_GE(after.size(), 3u);
  // The identity is already there, so the handshake resumes at the program request without a new
  // 0xA0.
  EXPECT_EQ(std::vector<int>(after.begin(), after.begin() + 2), (std::vector<int>{0x01, 0x03}));
  EXPECT_EQ(after.back(), 0x00);
  EXPECT_EQ(std::count(after.begin(), after.end(), 0x06), 0);
  EXPECT_TRUE(dialogs.messages().empty());
  // Makes 10 s in all, longer than the 6 s names wait, so a watchdog left from the restarted
  // handshake would show.
  vt.pump.runFor(6000);
  EXPECT_TRUE(dialogs.messages().empty());
  EXPECT_EQ(shell().connectButton.caption(), "Connect");
}

}  // namespace
}  // namespace z9k::test
