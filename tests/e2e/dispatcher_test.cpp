/*
 * Feeds device replies to the dispatcher and checks what it takes off the receive buffer, what it
 * leaves there and which settings, panels and timers change. Two tables cover recognition: the
 * first looks at the buffer after one call, the second at whole frames left at the front, which
 * the dispatchAgain timer hands back to the dispatcher 10 ms later. The other tests follow single
 * replies through locking, program loading, recalls, saves and the names lists. Messages and file
 * dialogs open after the call has returned, so those tests run the pump before looking for them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "device/link/pending_slots.h"
#include "sim/wire.h"
#include "tests/e2e/link_fixture.h"

namespace z9k::test {
namespace {

using sim::Bytes;

// Puts frames back to back, as they stand in the buffer when several arrive before one dispatch.
Bytes join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// n has to be below the frame's length; a larger n would pad the frame with zeros instead of
// shortening it.
Bytes cut(Bytes b, std::size_t n) {
  b.resize(n);
  return b;
}

Bytes program(std::uint8_t locked = 0) {
  sim::ProgramImage im = sim::defaultProgram();
  im[sim::offsetOf(sim::Field::Locked)] = locked;
  return sim::programReply(0, im);
}

Bytes names(bool firstEmpty = false) {
  auto stored = sim::defaultStoredPrograms();
  if (firstEmpty) sim::setName(stored[0], "");
  return sim::namesReply(0, stored);
}

Bytes identity(std::string_view model = "MORVENZ9K") {
  return sim::identityReply(0, model, "1.05 2023-11-20");
}

// One recognition case: what the buffer holds, and what is left of it after
// one call, as a count of characters from its end (-1: the whole buffer stays).
struct Recognition {
  const char* name;
  std::function<Bytes()> buffer;
  // Counted in hex characters, two to a byte, so a 668-byte program left behind counts as 1336.
  long left;
};

const Recognition kCases[] = {
    {"2000 characters are emptied even behind a whole reply",
     [] {
       // The lock reply is 16 bytes, and 984 more make 1000 bytes, which is exactly 2000
       // characters. The size limit wins over the valid frame at the front.
       return join({sim::lockReply(0), Bytes(984, 0)});
     },
     0},
    {"a buffer not starting with F0 is emptied, frame and all",
     [] {
       // One stray byte in front costs the whole buffer: the dispatcher does not search for the F0
       // behind it.
       return join({Bytes{0x55}, sim::lockReply(0)});
     },
     0},
    {"a meter reply is taken", [] { return sim::meterReply(0, {}); }, 0},
    {"a meter reply glued to another frame stays",
     [] {
       // A meter reply has to be the whole buffer to be taken. With a frame behind it, neither of
       // the two is removed.
       return join({sim::meterReply(0, {}), sim::lockReply(0)});
     },
     -1},
    {"an identity naming the model empties everything behind it",
     [] {
       // The two bytes behind the identity are the start of another frame, and they are dropped
       // with it.
       return join({identity(), Bytes{0xF0, 0x00}});
     },
     0},
    {"an identity naming another model stays", [] { return identity("MORVENZ8K"); }, -1},
    {"an identity of fewer than 32 bytes waits for the rest", [] { return cut(identity(), 31); },
     -1},
    {"a lock reply is taken", [] { return sim::lockReply(0); }, 0},
    {"an unlock reply is taken", [] { return sim::unlockReply(0, 0); }, 0},
    {"a ten-byte unlock reply is not",
     [] {
       // An unlock reply is nine bytes long; with one byte more the length no longer fits and the
       // buffer is kept.
       return join({sim::unlockReply(0, 0), Bytes{0x00}});
     },
     -1},
    {"a password-change reply is taken", [] { return sim::passwordChangeReply(0); }, 0},
    {"a program reply is taken", [] { return program(); }, 0},
    {"a program reply one byte short stays", [] { return cut(program(), 667); }, -1},
    {"a names reply is taken", [] { return names(); }, 0},
    {"a stored-program dump stays while no save asks for it",
     [] { return sim::presetDumpReply(0, 3, sim::defaultProgram()); }, -1},
    {"a 32-byte foreign frame goes, and the program behind it is taken",
     [] {
       // After removing this foreign frame the same call goes on to the program, so nothing is
       // left for a later call.
       return join({sim::foreignFrame(0), program()});
     },
     0},
    {"a 20-byte foreign frame of the first kind goes and the call goes on",
     [] {
       return join({sim::foreignFrame(1), program()});
     },
     0},
    {"behind a 52002B000008 frame the call ends",
     [] {
       return join({sim::foreignFrame(2), program()});
     },
     1336},
    {"a 12-byte foreign frame of kind 10 leaves the own frame behind it",
     [] {
       // 58 characters are the 28-byte meter reply plus the F7 behind it.
       return join({sim::foreignFrame(3), sim::meterReply(0, {}), Bytes{0xF7}});
     },
     58},
    {"a 12-byte foreign frame of kind 11 leaves the own frame behind it",
     [] {
       // 34 characters are the 16-byte lock reply plus the F7.
       return join({sim::foreignFrame(4), sim::lockReply(0), Bytes{0xF7}});
     },
     34},
    {"a foreign frame not yet whole stays", [] { return cut(sim::foreignFrame(0), 31); }, -1},
};

TEST_F(LinkFixture, TheDispatcherRecognisesEachKindByHeaderCommandAndLength) {
  for (const Recognition& c : kCases) {
    // Some cases leave their bytes in the buffer on purpose, and these must not end up in front of
    // the next case.
    link().receiveHexBuffer.clear();
    // The builder runs twice, here and for the dispatch, so it has to give the same bytes each
    // time.
    const std::string hex = hexOf(c.buffer());
    link().portOpen = false;  // requests it sends are not written
    dispatch(c.buffer());
    const std::string& left = link().receiveHexBuffer;
    if (c.left < 0) {
      EXPECT_EQ(left, hex) << c.name;
    } else {
      // What is left has to be the tail of the input, not just a text of the right length. With
      // left at 0 this compares against an empty string.
      EXPECT_EQ(left, hex.substr(hex.size() - std::size_t(c.left))) << c.name;
    }
  }
}

// A whole frame a call leaves at the front, and what shows that the dispatcher
// took it 10 ms later without any new byte (none: it stays).
struct LeftAtFront {
  const char* name;
  std::function<Bytes()> buffer;
  // Counted in bytes, unlike Recognition::left, and doubled before it is compared with the hex
  // text.
  std::size_t leftBytes;
  // Null marks a frame that is expected to stay, and for which the timer must not be started at
  // all.
  std::function<bool(LinkFixture&)> taken;
};

bool programTaken(LinkFixture& f) {
  // The image counts channels from 0 and the model from 1, so gain 0 of programWithGain arrives in
  // element 1.
  return f.model().settings.channelGainCode[1] == 7792;
}

Bytes programWithGain() {
  sim::ProgramImage im = sim::defaultProgram();
  sim::setGainCode(im, 0, 7792);
  return sim::programReply(0, im);
}

const LeftAtFront kLeftAtFront[] = {
    {"a program behind a 52002B000008 frame",
     [] {
       return join({sim::foreignFrame(2), programWithGain()});
     },
     668, programTaken},
    {"a foreign frame of a kind tested before the one just removed",
     [] {
       // The call removes the 12-byte frame but does not go back to the kind at the front now, so
       // 32 + 668 bytes wait. The timer's call then takes both.
       return join({sim::foreignFrame(3), sim::foreignFrame(0), programWithGain()});
     },
     32 + 668, programTaken},
    {"a lock reply behind a foreign frame",
     [] {
       return join({sim::foreignFrame(4), sim::lockReply(0)});
     },
     16, [](LinkFixture& f) { return f.shell().lockPanel.visible(); }},
    {"an identity naming another device behind a foreign frame",
     [] {
       // This identity is whole but is not accepted, so another call would change nothing and none
       // is scheduled.
       return join({sim::foreignFrame(3), identity("MORVENZ8K")});
     },
     identity("MORVENZ8K").size(), nullptr},
};

TEST_F(LinkFixture, AWholeFrameLeftAtTheFrontIsTakenTenMillisecondsLater) {
  connect();
  // Nothing but the cases' bytes reaches the buffer, and no poll empties it.
  sim().script().silent = true;
  for (const LeftAtFront& c : kLeftAtFront) {
    SCOPED_TRACE(c.name);
    // An open lock screen or an old gain from an earlier case would look like proof that this
    // frame was taken.
    window->hideLockScreen();
    model().settings.channelGainCode[1] = 0;
    timers().meterPoll.stop();
    link().receiveHexBuffer.clear();
    dispatch(c.buffer());
    if (c.taken) {
      // Confirms that the first call did not take the frame, so the later check can be credited to
      // the timer.
      EXPECT_FALSE(c.taken(*this));
    }
    const std::string left = link().receiveHexBuffer;
    EXPECT_EQ(left.size(), 2 * c.leftBytes);
    EXPECT_EQ(timers().dispatchAgain.enabled(), c.taken != nullptr);
    // 9 ms and then 1 ms pin the delay down: nothing may change before the tenth millisecond.
    vt.pump.runFor(9);
    EXPECT_EQ(link().receiveHexBuffer, left);
    vt.pump.runFor(1);
    if (!c.taken) {
      EXPECT_EQ(link().receiveHexBuffer, left);
      continue;
    }
    EXPECT_TRUE(link().receiveHexBuffer.empty());
    EXPECT_FALSE(timers().dispatchAgain.enabled());
    EXPECT_TRUE(c.taken(*this));
  }
}

TEST_F(LinkFixture, AFrameLeftAtTheFrontIsLeftAloneOnceARequestEmptiedItOrTheLinkClosed) {
  connect();
  // The click closes the link, so it has to come last; the first case needs the link open.
  const std::function<void(LinkFixture&)> takenAway[] = {
      [](LinkFixture& f) { f.link().receiveHexBuffer.clear(); },
      [](LinkFixture& f) { f.click(); },
  };
  sim().script().silent = true;
  for (const auto& takeAway : takenAway) {
    timers().meterPoll.stop();
    dispatch(join({sim::foreignFrame(2), program()}));
    ASSERT_TRUE(timers().dispatchAgain.enabled());
    const int gain = model().settings.channelGainCode[1];
    takeAway(*this);
    // Started as a probe: every dispatcher call stops this timer, so finding it running later
    // shows that no call took place.
    timers().handshakeTimeout.start();
    vt.pump.runFor(10);
    // The dispatcher did not run: it would have stopped the first-answer watchdog.
    EXPECT_TRUE(timers().handshakeTimeout.enabled());
    EXPECT_EQ(model().settings.channelGainCode[1], gain);
    timers().handshakeTimeout.stop();
  }
  EXPECT_TRUE(linkClosed());
}

TEST_F(LinkFixture, AHandshakeWhoseProgramArrivesBehindAForeignFrameEnds) {
  // The foreign frame of kind 2 ends the dispatcher's call, and inOneRead delivers the program
  // together with it. The program thus waits at the front, and the handshake depends on the timer
  // to finish.
  sim().script().inFront[sim::cmd::kProgramRequest] = sim::foreignFrame(2);
  sim().script().inOneRead.insert(sim::cmd::kProgramRequest);
  connect(3000);
  EXPECT_TRUE(link().portOpen);
  EXPECT_EQ(shell().connectButton.caption(), "Connect");
  EXPECT_FALSE(shell().waitPanel.visible());
  EXPECT_TRUE(shell().topBar.enabled());
  EXPECT_TRUE(timers().meterPoll.enabled());
  EXPECT_TRUE(dialogs.messages().empty());
  // One program request, answered once; the names followed.
  const std::vector<int> cmds = commands();
  // A second program request would mean that the handshake had given up on the waiting reply and
  // asked again.
  EXPECT_EQ(std::count(cmds.begin(), cmds.end(), 0x01), 1);
  EXPECT_EQ(std::count(cmds.begin(), cmds.end(), 0x03), 1);
}

TEST_F(LinkFixture, EveryCallStopsTheFirstAnswerAndPollingWatchdogsFirst) {
  timers().handshakeTimeout.start();
  timers().identityTimeout.start();
  timers().replyWatchdog.start();
  // A single byte that is no frame at all still stops the three timers, so they are stopped before
  // the content is judged.
  dispatch({0x00});
  EXPECT_FALSE(timers().handshakeTimeout.enabled());
  EXPECT_FALSE(timers().identityTimeout.enabled());
  EXPECT_FALSE(timers().replyWatchdog.enabled());
  EXPECT_TRUE(link().receiveHexBuffer.empty());
}

TEST_F(LinkFixture, LockAndUnlockRepliesShowAndHideTheLockScreen) {
  dispatch(sim::lockReply(0));
  EXPECT_TRUE(shell().lockPanel.visible());
  EXPECT_FALSE(shell().pageControl.visible());
  EXPECT_FALSE(shell().topBar.visible());
  EXPECT_FALSE(shell().versionPanel.visible());
  // A lock reply changes the screen but not the setting; deviceLocked follows the lock byte of a
  // program reply.
  EXPECT_EQ(model().settings.deviceLocked, 0);
  // A refusal says so 10 ms later, outside the call.
  dispatch(sim::unlockReply(0, 1));
  EXPECT_TRUE(dialogs.messages().empty());
  vt.pump.runFor(10);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"Password do not match!"});
  EXPECT_TRUE(shell().lockPanel.visible());
  // A program whose lock byte is clear does not lift it; an acceptance does.
  dispatch(program(0));
  EXPECT_TRUE(shell().lockPanel.visible());
  dispatch(sim::unlockReply(0, 0));
  EXPECT_FALSE(shell().lockPanel.visible());
  EXPECT_TRUE(shell().pageControl.visible());
  EXPECT_TRUE(shell().topBar.visible());
  EXPECT_TRUE(shell().versionPanel.visible());
  EXPECT_FALSE(shell().waitPanel.visible());
}

TEST_F(LinkFixture, APasswordChangeReplyIsConsumedAndItsMessageShownAfterTheCall) {
  dispatch(sim::passwordChangeReply(0));
  EXPECT_TRUE(link().receiveHexBuffer.empty());
  // The reply is already off the buffer while its message is still to come, so the dialog does not
  // open inside the dispatcher's call.
  EXPECT_TRUE(dialogs.messages().empty());
  vt.pump.runFor(10);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"Change the password successfully!"});
}

TEST_F(LinkFixture, ALockedProgramShowsTheLockScreenAndStillAsksForTheNames) {
  connect();
  link().receiveHexBuffer.clear();
  // The count is taken after connecting, so exactly one further frame has to be the names request,
  // known by its command byte 0x03 at index 6.
  const std::size_t before = sim().frames().size();
  dispatch(program(1));
  EXPECT_TRUE(shell().lockPanel.visible());
  EXPECT_EQ(model().settings.deviceLocked, 1);
  ASSERT_EQ(sim().frames().size(), before + 1);
  EXPECT_EQ(sim().frames().back().bytes[6], 0x03);
  EXPECT_TRUE(timers().namesRetry.enabled());
}

TEST_F(LinkFixture, AProgramReplyClearsTheQueueAndDisablesThePortAndIdLists) {
  connect();
  // Tests the edge of the clearing: it reaches kProgramSlots itself but not the entry after it.
  for (int k : {gainSlot(0), kProgramSlots, kProgramSlots + 1})
    link().pendingSend[std::size_t(k)] = true;
  dispatch(program());
  EXPECT_FALSE(link().pendingSend[std::size_t(gainSlot(0))]);
  EXPECT_FALSE(link().pendingSend[std::size_t(kProgramSlots)]);
  EXPECT_TRUE(link().pendingSend[std::size_t(kProgramSlots + 1)]);  // past every slot in use
  EXPECT_TRUE(link().portOpen);
  EXPECT_FALSE(shell().portList.enabled());
  EXPECT_FALSE(shell().deviceIdList.enabled());
}

TEST_F(LinkFixture, AProgramReplyDuringARecallEndsItWithoutTheNamesRequest) {
  connect();
  // Sets up by hand the state of a recall in progress: wait panel up, flag set, both recall timers
  // running, polling and sending stopped. The reply has to undo all of it.
  window->showWaitPanel(true);
  model().transfer.recallPending = true;
  window->systemTimers().recallTimeout.start();
  window->systemTimers().recallProgress.start();
  timers().meterPoll.stop();
  timers().sendScan.stop();
  const std::size_t before = sim().frames().size();
  dispatch(program());
  EXPECT_FALSE(model().transfer.recallPending);
  EXPECT_FALSE(window->systemTimers().recallTimeout.enabled());
  EXPECT_FALSE(window->systemTimers().recallProgress.enabled());
  EXPECT_FALSE(shell().waitPanel.visible());
  EXPECT_TRUE(shell().topBar.enabled());
  EXPECT_TRUE(timers().meterPoll.enabled());
  EXPECT_TRUE(timers().sendScan.enabled());
  vt.pump.runFor(100);
  // Polling runs again by now, so other frames may have been sent. The check looks for the names
  // command instead of counting frames.
  for (std::size_t i = before; i < sim().frames().size(); ++i) {
    EXPECT_NE(sim().frames()[i].bytes[6], 0x03);
  }
}

TEST_F(LinkFixture, AProgramReplyForSaveToPcLeavesTheModelAndGoesToTheFile) {
  connect();
  model().transfer.saveToPcPending = true;
  timers().meterPoll.stop();
  sim::ProgramImage im = sim::defaultProgram();
  // The reply carries a gain of its own, so loading it into the model by mistake would show in
  // channelGainCode[1].
  sim::setGainCode(im, 0, 7792);
  const int gainBefore = model().settings.channelGainCode[1];
  dispatch(sim::programReply(0, im));
  EXPECT_FALSE(model().transfer.saveToPcPending);
  EXPECT_EQ(model().settings.channelGainCode[1], gainBefore);
  EXPECT_TRUE(link().receiveHexBuffer.empty());
  // The dialog opens after the receive handler, and polling resumes after it.
  EXPECT_TRUE(dialogs.fileDialogs().empty());
  EXPECT_FALSE(timers().meterPoll.enabled());
  vt.pump.runFor(20);
  EXPECT_EQ(dialogs.fileDialogs().size(), 1u);
  EXPECT_TRUE(timers().meterPoll.enabled());
  EXPECT_TRUE(timers().sendScan.enabled());
}

TEST_F(LinkFixture, ThirtyStoredProgramDumpsFillTheMemoAndEndTheSave) {
  connect();
  model().transfer.saveAllPending = true;
  window->showWaitPanel(false);
  timers().meterPoll.stop();
  Memo& memo = shell().programFileMemo;
  memo.clear();
  auto dump = [](int k) {
    return sim::presetDumpReply(0, std::uint8_t(k), sim::defaultStoredProgram(k));
  };
  // A dump with the head of the next behind it: the head waits for its rest.
  const Bytes second = dump(1);
  // The 300 bytes of the second dump stay as 600 characters. Only the complete first dump may
  // become a memo line.
  dispatch(join({dump(0), cut(second, 300)}));
  EXPECT_EQ(memo.count(), 1);
  EXPECT_EQ(link().receiveHexBuffer.size(), 600u);
  dispatch(Bytes(second.begin() + 300, second.end()));
  EXPECT_TRUE(link().receiveHexBuffer.empty());
  // Dumps 2 to 28 are 27 more, which with the two above makes 29, one short of the end of the
  // save.
  for (int k = 2; k < 29; ++k) dispatch(dump(k));
  EXPECT_EQ(memo.count(), 29);
  EXPECT_EQ(model().transfer.dumpCount, 29);
  EXPECT_TRUE(shell().waitPanel.visible());
  EXPECT_FALSE(timers().meterPoll.enabled());
  // The thirtieth dump ends the save inside the call: the counter returns to 0, the flag clears
  // and the wait panel goes. The file dialog and the polling follow later.
  dispatch(dump(29));
  EXPECT_EQ(memo.count(), 30);
  EXPECT_EQ(memo.line(1).substr(0, 16), "F000012A03007F01");
  EXPECT_EQ(model().transfer.dumpCount, 0);
  EXPECT_FALSE(model().transfer.saveAllPending);
  EXPECT_FALSE(shell().waitPanel.visible());
  EXPECT_TRUE(dialogs.fileDialogs().empty());
  EXPECT_FALSE(timers().meterPoll.enabled());
  vt.pump.runFor(20);
  EXPECT_EQ(dialogs.fileDialogs().size(), 1u);
  EXPECT_TRUE(timers().meterPoll.enabled());
}

TEST_F(LinkFixture, ANamesReplyFillsTheListsAndAnEmptyNameShowsNothingAfterTheColon) {
  dispatch(names(true));
  ComboBox& load = window->system().recallList;
  EXPECT_EQ(load.item(0), "User define 1:");
  EXPECT_EQ(load.item(1), "User define 2:Program 2");
  // The model keeps an empty name as twenty NUL characters, while the lists and the name field
  // show it as no text.
  EXPECT_EQ(model().settings.presetName[0], std::string(20, '\0'));
  EXPECT_EQ(window->system().storeList.itemIndex(), 0);
  EXPECT_EQ(window->system().presetNameField.text(), "");
  window->showPage(shell().systemPage);
  // The index counts from 0 and the names from 1, so entry 2 is "Program 3".
  window->system().storeList.userSelect(2);
  EXPECT_EQ(window->system().presetNameField.text(), "Program 3");
}

}  // namespace
}  // namespace z9k::test
