// The System page's transfers when something else wants the line, a write
// fails, the line hangs up, an answer is slow or never comes, or the link
// closes half-way: what the processor stored, what the user sees and what is
// left running.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "tests/e2e/e2e_files_fixture.h"

namespace z9k::test {
namespace {

// Shown when the link is lost, not when the user disconnects; the test that closes the link
// mid-transfer expects no message.
constexpr const char* kLost = "Disconnect.";

// When the last byte of a reply of this many bytes is on the line, counted from
// its request's arrival at an idle processor.
Tick replyLandsAfter(std::size_t bytes) {
  const sim::LineTiming line;
  return static_cast<Tick>(
      std::chrono::ceil<std::chrono::milliseconds>(line.byteTime * bytes).count());
}

struct Transfers : Files {
  // Runs the action once, from a timer, as soon as the condition holds: the
  // transfers pause inside their handlers, so only a timer gets in between.
  Timer watcher{vt.timers, "watcher", 1};
  // Checked on each tick of the watcher until it first holds.
  std::function<bool()> when;
  std::function<void()> then;

  void SetUp() override {
    Files::SetUp();
    watcher.onTimer = [this] {
      if (!when()) return;
      watcher.stop();
      then();
    };
  }
  void onceWhen(std::function<bool()> condition, std::function<void()> action) {
    when = std::move(condition);
    then = std::move(action);
    watcher.start();
  }
  void closeLink() { window->link().connection().connectClicked(); }
  void lock() {
    type(sys().lockPasswordField, "abc123");
    sys().lockButton.userClick();
  }
  void unlock() {
    window->showLockScreen();
    type(sys().unlockPasswordField, "abc123");
    sys().unlockButton.userClick();
  }
  std::vector<int> commandsFrom(std::size_t frame) {
    std::vector<int> out;
    for (std::size_t i = frame; i < sim().frames().size(); ++i) {
      out.push_back(sim().frames()[i].bytes.at(6));
    }
    return out;
  }

  // An edit as its field's handler leaves it: the model changed, its slot marked.
  void queueGain(int channel, int code) {
    // The model keeps channel 0 at index 1, while the queue takes the channel counted from 0.
    model().settings.channelGainCode[std::size_t(channel + 1)] = code;
    window->link().queue().queueGainMessage(channel);
  }
  // The slots are counted from 1, up to and including kPendingSlots.
  bool nothingPending() {
    for (int k = 1; k <= kPendingSlots; ++k) {
      if (link().pendingSend[std::size_t(k)]) return false;
    }
    return true;
  }

  // The processor keeps its own lock byte, program number and password.
  static sim::ProgramImage uploaded(const sim::ProgramImage& image, sim::ProgramImage kept) {
    const auto tail = static_cast<std::ptrdiff_t>(sim::offsetOf(sim::Field::Locked));
    std::copy(image.begin(), image.begin() + tail, kept.begin());
    return kept;
  }
  static sim::ProgramImage record(int k) {
    sim::ProgramImage im = sim::defaultStoredProgram(k);
    sim::setGainCode(im, 1, 7800 + k);
    return im;
  }
  static std::string allPrograms() {
    std::string all;
    for (int k = 0; k < 30; ++k) {
      all += hexOf(sim::presetDumpReply(0, std::uint8_t(k), record(k))) + "\r\n";
    }
    return all;
  }
};

// The processor takes what follows a program header as its image, so a gain or poll frame in
// between would end up in the program. The sweep moves the click, and then the closing of the
// dialog, through the send and poll rhythm in small steps to hit each unlucky moment.
TEST_F(Transfers, NoFrameLandsBetweenALoadFromPcHeaderAndItsImage) {
  writeFile(path("one"), hexOf(sim::programReply(0, fileProgram())) + "\r\n");
  struct Case {
    const char* name;
    std::vector<std::uint32_t> leadsMs;   // from the edit to the click
    std::vector<std::uint32_t> dialogMs;  // how long the open dialog stays up
  };
  const Case cases[] = {
      {"a frame picked just before the click", {20, 50, 80, 110, 140, 170, 190}, {0}},
      {"a frame picked while the dialog is open, then the polls it restarts",
       {0},
       {2000, 2050, 2100, 2150, 2200, 2250, 2300, 2350, 2400}},
  };
  // The first case runs seven leads with a dialog that closes at once, the second nine dialog
  // times with no lead.
  for (const Case& c : cases) {
    for (std::uint32_t lead : c.leadsMs) {
      for (std::uint32_t open : c.dialogMs) {
        SCOPED_TRACE(std::string(c.name) + ", lead " + std::to_string(lead) + " ms, dialog " +
                     std::to_string(open) + " ms");
        // Undoes the previous lap's upload; otherwise an upload that failed would still compare
        // equal.
        sim().state().program = sim::defaultProgram();
        vt.pump.runFor(1000);
        queueGain(0, 8000);
        vt.pump.runFor(lead);
        dialogs.answerNext({path("one"), open});
        const Tick t0 = vt.clock.now();
        button("loadFromPcButton").userClick();
        // Checked without running the pump: the click returns only after the upload.
        ASSERT_EQ(received(sim::cmd::kProgramWrite, t0).size(), 1u);
        EXPECT_EQ(sim().state().program, uploaded(fileProgram(), sim::defaultProgram()));
        // The file's gain, not the edit's.
        EXPECT_EQ(model().settings.channelGainCode[1], sim::gainCode(fileProgram(), 0));
        // The edit has either gone out before the header or been dropped; sent later, it would
        // overwrite the file's gain.
        EXPECT_TRUE(nothingPending());
        EXPECT_FALSE(shell().waitPanel.visible());
        EXPECT_TRUE(shell().pageControl.enabled());
        EXPECT_TRUE(dialogs.messages().empty());
        const Tick t1 = vt.clock.now();
        vt.pump.runFor(600);
        EXPECT_GE(pollsSince(t1), 1u);
      }
    }
  }
}

// The uploads go to the stored programs and leave the running one alone, so edits made before them
// stay valid and must still arrive, unlike with a single load.
TEST_F(Transfers, LoadAllGroupStoresEveryRecordAndStillSendsTheEditsBeforeIt) {
  writeFile(path("all"), allPrograms());
  // Nine edits, 8000 to 8008, so that several are still queued when the button is clicked.
  for (int ch = 0; ch < 9; ++ch) queueGain(ch, 8000 + ch);
  dialogs.answerNext({path("all")});
  const Tick t0 = vt.clock.now();
  button("loadAllFromPcButton").userClick();
  // Thirty uploads take about 53 s.
  vt.pump.runFor(60000);
  ASSERT_EQ(received(sim::cmd::kPresetWrite, t0).size(), 30u);
  for (int k = 0; k < 30; ++k) EXPECT_EQ(sim().state().stored[std::size_t(k)], record(k)) << k;
  for (int ch = 0; ch < 9; ++ch) EXPECT_EQ(sim::gainCode(sim().state().program, ch), 8000 + ch);
  EXPECT_TRUE(nothingPending());
  EXPECT_FALSE(shell().waitPanel.visible());
  EXPECT_TRUE(dialogs.messages().empty());
  EXPECT_TRUE(link().portOpen);
}

// Each upload makes two writes, a header and an image. Six good writes are three whole programs,
// so the seventh, the fourth header, fails; with seven good writes it is the fourth image.
struct FailedUpload {
  const char* name;
  const char* button;
  const char* file;
  int writesBeforeFailure;
  // Counts stored-program uploads only, so it is 0 for both single-program cases.
  std::size_t uploadsStored;
};

// Each on a fresh processor: one left holding a header waits for its image.
struct FailedUploads : Transfers, ::testing::WithParamInterface<FailedUpload> {};

TEST_P(FailedUploads, EndTheLinkAndShowNothingAsLoaded) {
  const FailedUpload& c = GetParam();
  writeFile(path("one"), hexOf(sim::programReply(0, fileProgram())) + "\r\n");
  writeFile(path("all"), allPrograms());
  const std::string gainText = named<Edit>("gainFields[4]").text();
  const sim::ProgramImage before = sim().state().program;
  dialogs.answerNext({path(c.file)});
  const Tick t0 = vt.clock.now();
  // The polls are held from the click on, so the upload makes the next writes.
  port->faults.writesBeforeFailure = c.writesBeforeFailure;
  button(c.button).userClick();
  vt.pump.runFor(12000);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kLost});
  EXPECT_TRUE(linkClosed());
  EXPECT_FALSE(shell().waitPanel.visible());
  EXPECT_TRUE(shell().pageControl.enabled());
  EXPECT_TRUE(shell().topBar.enabled());
  EXPECT_EQ(named<Edit>("gainFields[4]").text(), gainText);
  EXPECT_EQ(sim().state().program, before);
  EXPECT_EQ(received(sim::cmd::kPresetWrite, t0).size(), c.uploadsStored);
  EXPECT_FALSE(window->systemTimers().loadAllUpload.enabled());
  EXPECT_FALSE(window->systemTimers().loadProgress.enabled());
}

// The names become part of the test names, so they have to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Transfers, FailedUploads,
    ::testing::Values(FailedUpload{"SingleProgramHeader", "loadFromPcButton", "one", 0, 0},
                      FailedUpload{"SingleProgramImage", "loadFromPcButton", "one", 1, 0},
                      FailedUpload{"FourthStoredProgramHeader", "loadAllFromPcButton", "all", 6, 3},
                      FailedUpload{"FourthStoredProgramImage", "loadAllFromPcButton", "all", 7, 3}),
    [](const ::testing::TestParamInfo<FailedUpload>& info) { return info.param.name; });

// A transfer under way when its port breaks: the line hangs up once the
// processor has its `through`-th frame of the `request` command, which it leaves
// unanswered, or the write after `writesBefore` good ones fails (-1: none is
// made while that transfer waits).
struct BreakingTransfer {
  const char* name;
  void (*start)(Transfers&);
  int request;
  int through;
  int writesBefore;
};

void PrintTo(const BreakingTransfer& t, std::ostream* os) {
  *os << t.name;
}

void loadFrom(Transfers& f, const char* button, const char* file) {
  f.dialogs.answerNext({f.path(file)});
  f.button(button).userClick();
}

const BreakingTransfer kBreakingTransfers[] = {
    {"SaveToPc", [](Transfers& f) { f.button("saveToPcButton").userClick(); },
     sim::cmd::kProgramRequest, 1, 0},
    // The 8 s wait after the image.
    {"LoadFromPc", [](Transfers& f) { loadFrom(f, "loadFromPcButton", "one"); },
     sim::cmd::kProgramWrite, 1, -1},
    {"SaveAllGroup", [](Transfers& f) { f.button("saveAllToPcButton").userClick(); },
     sim::cmd::kDumpRequest, 5, 4},
    // The closing program request, after thirty headers and thirty images.
    {"LoadAllGroup", [](Transfers& f) { loadFrom(f, "loadAllFromPcButton", "all"); },
     sim::cmd::kProgramRequest, 1, 60},
    {"Recall", [](Transfers& f) { f.sys().recallButton.userClick(); }, sim::cmd::kRecall, 1, 0},
    {"Store", [](Transfers& f) { f.sys().storeButton.userClick(); }, sim::cmd::kStore, 1, 0},
    {"Lock", [](Transfers& f) { f.lock(); }, sim::cmd::kLock, 1, 0},
    {"Unlock", [](Transfers& f) { f.unlock(); }, sim::cmd::kUnlock, 1, 0},
    // In A's gain to In B: a frame through the send queue, or the poll before it.
    {"ChannelCopy",
     [](Transfers& f) {
       f.sys().inputCopy.source.userSelect(0);
       f.sys().inputCopy.target.userSelect(1);
       f.sys().inputCopy.items[std::size_t(CopyItem::Gain)]->userClick();
       f.sys().inputCopy.okButton.userClick();
     },
     sim::cmd::kGain, 1, 0},
};

using BreakingCase = std::tuple<BreakingTransfer, bool>;  // the transfer, whether the line hangs up

std::vector<BreakingCase> breakingCases() {
  std::vector<BreakingCase> cases;
  for (const BreakingTransfer& t : kBreakingTransfers) {
    if (t.writesBefore >= 0) cases.emplace_back(t, false);
    cases.emplace_back(t, true);
  }
  return cases;
}

// Each on a fresh processor: a hung-up line stays dead.
struct BrokenPorts : Transfers, ::testing::WithParamInterface<BreakingCase> {
  void prepare(sim::ProgramImage& im) override { sim::setGainCode(im, 0, 8000); }
  void SetUp() override {
    Transfers::SetUp();
    writeFile(path("one"), hexOf(sim::programReply(0, fileProgram())) + "\r\n");
    writeFile(path("all"), allPrograms());
  }
  // Every millisecond, even inside the transfers' pauses.
  Timer observer{vt.timers, "observer", 1};
  Tick brokeAt = 0;
  Tick shownAt = 0;
};

TEST_P(BrokenPorts, EndTheTransferAtOnceWithDisconnectAndNoTimeOutAfter) {
  // No structured binding: C++20 lets no lambda capture one.
  const auto& transfer = std::get<0>(GetParam());
  const bool hangUp = std::get<1>(GetParam());
  sim().script().unanswered = {static_cast<std::uint8_t>(transfer.request)};
  observer.onTimer = [this] {
    if (brokeAt == 0 && (port->broken() || sim().hungUp())) brokeAt = vt.clock.now();
    if (shownAt == 0 && !dialogs.messages().empty()) shownAt = vt.clock.now();
  };
  observer.start();
  const Tick t0 = vt.clock.now();
  if (hangUp) {
    onceWhen([&] { return received(transfer.request, t0).size() >= std::size_t(transfer.through); },
             [this] { sim().hangUp(); });
  } else {
    // Polling is stopped from the click on, so the transfer makes the next writes.
    port->faults.writesBeforeFailure = transfer.writesBefore;
  }
  transfer.start(*this);
  // Load All Group's thirty records take some 52 s.
  vt.pump.runFor(60000);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kLost});
  EXPECT_TRUE(linkClosed());
  EXPECT_FALSE(shell().waitPanel.visible());
  // A typed password never outlives its exchange.
  EXPECT_EQ(sys().lockPasswordField.text(), "");
  EXPECT_EQ(sys().unlockPasswordField.text(), "");
  ASSERT_NE(brokeAt, 0u);
  // The close's own 50 ms pause, and little else.
  EXPECT_LE(static_cast<Tick>(shownAt - brokeAt), 100u);
}

INSTANTIATE_TEST_SUITE_P(Transfers, BrokenPorts, ::testing::ValuesIn(breakingCases()),
                         [](const ::testing::TestParamInfo<BreakingCase>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "HangUp" : "WriteFailure");
                         });

// Load All Group keeps the top bar, so the link can be closed in the pause
// between a record's header and its image: the processor still gets the whole
// image, then nothing, and no further record is begun.
TEST_F(Transfers, ALinkClosedBetweenARecordsHeaderAndItsImageStillSendsTheImage) {
  writeFile(path("all"), allPrograms());
  const std::size_t writesBefore = port->writes().size();
  onceWhen(
      [&] {
        const auto& writes = port->writes();
        return writes.size() > writesBefore && writes.back().bytes.at(6) == sim::cmd::kPresetWrite;
      },
      [&] { closeLink(); });
  dialogs.answerNext({path("all")});
  const std::size_t framesBefore = sim().frames().size();
  button("loadAllFromPcButton").userClick();
  vt.pump.runFor(10000);

  ASSERT_EQ(sim().frames().size(), framesBefore + 1);
  const Bytes& upload = sim().frames().back().bytes;
  EXPECT_EQ(upload.at(6), sim::cmd::kPresetWrite);
  ASSERT_EQ(upload.size(), 669u);
  const sim::ProgramImage image = record(0);
  EXPECT_TRUE(std::equal(image.begin(), image.end(), upload.end() - 661));
  EXPECT_TRUE(linkClosed());
  EXPECT_FALSE(window->systemTimers().loadAllUpload.enabled());
}

TEST_F(Transfers, ASlowProcessorGetsItsSaveAllFileAndOneThatStopsEnds16sAfterItsLastDump) {
  // Half the line's rate: a dump takes 1.4 s, twice the request period.
  sim().script().rateDivisor = 2;
  std::string expected;
  for (int k = 0; k < 30; ++k) {
    expected +=
        hexOf(sim::presetDumpReply(0, std::uint8_t(k), sim().state().stored[std::size_t(k)])) +
        "\r\n";
  }
  int dumps = 0;
  Tick lastDumpAt = 0;
  Tick shownAt = 0;
  Timer observer{vt.timers, "observer", 1};
  observer.onTimer = [&] {
    if (model().transfer.dumpCount > dumps) lastDumpAt = vt.clock.now();
    dumps = model().transfer.dumpCount;
    if (shownAt == 0 && !(dialogs.messages().empty() && dialogs.fileDialogs().empty()))
      shownAt = vt.clock.now();
  };
  observer.start();
  for (bool stops : {false, true}) {
    SCOPED_TRACE(stops ? "stops after twenty answers" : "answers all thirty");
    dialogs.clear();
    dialogs.answerNext({path("all")});
    shownAt = 0;
    const Tick t0 = vt.clock.now();
    if (stops) {
      onceWhen([&] { return received(sim::cmd::kDumpRequest, t0).size() >= 20; },
               [this] { sim().script().unanswered = {sim::cmd::kDumpRequest}; });
    }
    button("saveAllToPcButton").userClick();
    vt.pump.runFor(60000);
    const auto requests = received(sim::cmd::kDumpRequest, t0);
    ASSERT_EQ(requests.size(), 30u);
    if (!stops) {
      EXPECT_TRUE(dialogs.messages().empty());
      EXPECT_EQ(read(path("all")), expected);
      // Its last dump came later than the last request's 16 s.
      EXPECT_GT(static_cast<Tick>(shownAt - requests.back().at), 16000u);
      continue;
    }
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"Overtime,Please try again"});
    EXPECT_TRUE(dialogs.fileDialogs().empty());
    EXPECT_GT(lastDumpAt, requests.back().at);
    EXPECT_NEAR(double(static_cast<Tick>(shownAt - lastDumpAt)), 16000.0, 2.0);
    EXPECT_TRUE(link().portOpen);
  }
}

// The list, the label and the model take the new name only once the write has succeeded.
TEST_F(Transfers, AStoreWhoseWriteFailsChangesNoNameNorNumber) {
  const std::string item = sys().recallList.item(3);
  const std::string label = sys().lastProgramLabel.caption();
  const std::string name = model().settings.presetName[3];
  // Sets the index without acting as the user; the name in the field is set by the next line
  // anyway.
  sys().storeList.setItemIndex(3);
  sys().presetNameField.setText("Never stored");
  port->faults.write = true;
  sys().storeButton.userClick();
  EXPECT_EQ(sys().recallList.item(3), item);
  EXPECT_EQ(sys().lastProgramLabel.caption(), label);
  EXPECT_EQ(model().settings.presetName[3], name);
  // The broken port ends the link.
  vt.pump.runFor(15000);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kLost});
  EXPECT_TRUE(linkClosed());
}

TEST_F(Transfers, SaveToPcWithoutAnAnswerGivesUpAndTheLinkGoesOn) {
  sim().script().unanswered = {sim::cmd::kProgramRequest};
  // This answer stays unused, because the save dialog opens only once the program has arrived.
  dialogs.answerNext({path("one")});
  const Tick t0 = vt.clock.now();
  button("saveToPcButton").userClick();
  vt.pump.runFor(3000);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"overtime,please try again."});
  // If this stayed set, the answer to the recall below would be taken for the program to save.
  EXPECT_FALSE(model().transfer.saveToPcPending);
  EXPECT_TRUE(link().portOpen);
  // Polling has to be back between 2.1 and 3 s after the click.
  EXPECT_GE(pollsSince(t0 + 2100), 1u);

  // An edit still goes out, and a later recall's answer is taken in, not saved.
  sim().script().unanswered.clear();
  queueGain(4, 8100);
  vt.pump.runFor(1000);
  EXPECT_EQ(sim::gainCode(sim().state().program, 4), 8100);
  // Channel 4 here is channelGainCode[5] in the model, and 7950 differs from the 8100 just sent,
  // so the value can only come from the recall.
  sim::setGainCode(sim().state().stored[2], 4, 7950);
  sys().recallList.setItemIndex(2);
  sys().recallButton.userClick();
  vt.pump.runFor(2000);
  EXPECT_EQ(model().settings.channelGainCode[5], 7950);
  EXPECT_FALSE(shell().waitPanel.visible());
  EXPECT_TRUE(dialogs.fileDialogs().empty());
  EXPECT_FALSE(fs::exists(path("one")));
  EXPECT_EQ(dialogs.messages().size(), 1u);
}

// Six transfers are cut off at a chosen frame, first leaving the link closed, then opening it
// again at once. Timers or waits that outlive the close would show up as extra frames, messages or
// a wait panel left standing.
TEST_F(Transfers, NothingGoesOnAfterTheLinkClosesMidTransfer) {
  writeFile(path("one"), hexOf(sim::programReply(0, fileProgram())) + "\r\n");
  writeFile(path("all"), allPrograms());
  struct Case {
    const char* name;
    std::function<void()> start;
    std::function<bool(Tick since)> closeWhen;
  };
  // Makes a condition that holds once n frames of the command have arrived since the given time,
  // so frames from earlier laps do not count.
  auto got = [this](int command, std::size_t n) {
    return [this, command, n](Tick since) { return received(command, since).size() >= n; };
  };
  const Case cases[] = {
      {"Load All Group in its last pause",
       [this] {
         dialogs.answerNext({path("all")});
         button("loadAllFromPcButton").userClick();
       },
       got(sim::cmd::kPresetWrite, 30)},
      {"Load From PC in its wait",
       [this] {
         dialogs.answerNext({path("one")});
         button("loadFromPcButton").userClick();
       },
       got(sim::cmd::kProgramWrite, 1)},
      {"Save To PC before its answer",
       [this] {
         sim().script().unanswered = {sim::cmd::kProgramRequest};
         button("saveToPcButton").userClick();
       },
       got(sim::cmd::kProgramRequest, 1)},
      {"Save All Group waiting for its answers",
       [this] {
         sim().script().unanswered = {sim::cmd::kDumpRequest};
         button("saveAllToPcButton").userClick();
       },
       got(sim::cmd::kDumpRequest, 30)},
      {"a store in its wait", [this] { sys().storeButton.userClick(); }, got(sim::cmd::kStore, 1)},
      {"a recall before its answer",
       [this] {
         sim().script().unanswered = {sim::cmd::kRecall};
         sys().recallButton.userClick();
       },
       got(sim::cmd::kRecall, 1)},
  };
  const std::set<int> handshake{sim::cmd::kIdentity, sim::cmd::kProgramRequest,
                                sim::cmd::kNamesRequest, sim::cmd::kMeterPoll};
  // The reconnected laps are the stricter ones: the port is open again, so a leftover step of the
  // old transfer could really send.
  for (bool reconnect : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (reconnect ? ", reconnected" : ", closed"));
      // Takes back what the previous lap's case left unanswered, or the connection made next might
      // not complete.
      sim().script().unanswered.clear();
      if (!link().portOpen) connect();
      ASSERT_TRUE(link().portOpen);
      window->showPage(shell().systemPage);
      dialogs.clear();
      std::size_t closedAt = 0;
      const Tick t0 = vt.clock.now();
      onceWhen([&] { return c.closeWhen(t0); },
               [&] {
                 // The handshake asks for the program too, so after a cut-off save the new
                 // connection would otherwise get no answer.
                 sim().script().unanswered.clear();
                 closeLink();
                 // Counted between the close and the reopening, so the frames from this index on
                 // belong to the new connection alone.
                 closedAt = sim().frames().size();
                 if (reconnect) closeLink();
               });
      c.start();
      vt.pump.runFor(70000);  // thirty uploads take about 53 s
      // Zero would mean that the watcher never fired and the lap tested nothing.
      ASSERT_NE(closedAt, 0u);
      EXPECT_TRUE(dialogs.messages().empty());
      std::vector<int> after;
      for (std::size_t i = closedAt; i < sim().frames().size(); ++i) {
        after.push_back(sim().frames()[i].bytes.at(6));
      }
      if (!reconnect) {
        EXPECT_TRUE(after.empty());
        EXPECT_TRUE(linkClosed());
        continue;
      }
      for (int command : after) EXPECT_TRUE(handshake.contains(command)) << command;
      // A second request would come from the old transfer, which uses the same command as the
      // handshake.
      EXPECT_EQ(std::count(after.begin(), after.end(), sim::cmd::kProgramRequest), 1);
      EXPECT_EQ(std::count(after.begin(), after.end(), sim::cmd::kNamesRequest), 1);
      EXPECT_TRUE(link().portOpen);
      EXPECT_FALSE(shell().waitPanel.visible());
      EXPECT_TRUE(shell().pageControl.enabled());
    }
  }
}

TEST_F(Transfers, AReplyTakenInDuringTheDisconnectsPauseStartsNothing) {
  struct Case {
    const char* name;
    std::function<void()> start;
    int request;      // the request the reply answers
    std::size_t nth;  // which one of them since the start
    std::size_t replyBytes;
  };
  const auto reconnect = [this] {
    closeLink();
    click();
  };
  const Case cases[] = {
      {"the handshake's program", reconnect, sim::cmd::kProgramRequest, 1, 668},
      {"the handshake's names", reconnect, sim::cmd::kNamesRequest, 1, 608},
      {"Save To PC's program", [this] { button("saveToPcButton").userClick(); },
       sim::cmd::kProgramRequest, 1, 668},
      {"Save All Group's last dump", [this] { button("saveAllToPcButton").userClick(); },
       sim::cmd::kDumpRequest, 30, 669},
      {"a lock", [this] { lock(); }, sim::cmd::kLock, 1, 16},
      {"a refused unlock", [this] { unlock(); }, sim::cmd::kUnlock, 1, 9},
  };
  sim().script().refuseUnlock = true;
  // Each reply lands whole, so the disconnect can begin just before it.
  sim().script().inOneRead = {sim::cmd::kProgramRequest, sim::cmd::kNamesRequest,
                              sim::cmd::kDumpRequest, sim::cmd::kLock, sim::cmd::kUnlock};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window->hideLockScreen();  // a lock makes the next handshake show it again
    if (!link().portOpen) connect();
    window->showPage(shell().systemPage);
    dialogs.clear();
    dialogs.answerNext({path("saved")});
    const Tick t0 = vt.clock.now();
    Tick replyDone = 0;
    Tick closeBegan = 0;
    Tick closed = 0;
    std::size_t framesAtClose = 0;
    bool lockedAtClose = false;
    // Just before the reply's last byte lands, so the pause takes it in.
    onceWhen(
        [&] {
          const auto requests = received(c.request, t0);
          if (requests.size() < c.nth) return false;
          replyDone = requests[c.nth - 1].at + replyLandsAfter(c.replyBytes);
          return vt.clock.now() + 10 >= replyDone;
        },
        [&] {
          framesAtClose = sim().frames().size();
          lockedAtClose = lockScreenShown();
          closeBegan = vt.clock.now();
          closeLink();
          closed = vt.clock.now();
        });
    c.start();
    for (int i = 0; i < 40 && closed == 0; ++i) vt.pump.runFor(1000);
    ASSERT_NE(closed, 0u);
    EXPECT_LT(closeBegan, replyDone);
    EXPECT_GE(closed, replyDone);
    // Long enough for any watchdog the reply could have started.
    vt.pump.runFor(8000);
    EXPECT_TRUE(linkClosed());
    EXPECT_EQ(commandsFrom(framesAtClose), std::vector<int>{});
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(dialogs.fileDialogs().empty());
    EXPECT_FALSE(fs::exists(path("saved")));
    EXPECT_EQ(lockScreenShown(), lockedAtClose);

    window->hideLockScreen();
    const std::size_t before = sim().frames().size();
    click();
    // Until the names reply ends the handshake (a locked program hides the wait panel earlier).
    for (int i = 0; i < 7000 && timers().connectProgress.enabled(); ++i) vt.pump.runFor(1);
    EXPECT_EQ(commandsFrom(before), (std::vector<int>{0xA0, 0x01, 0x03}));
    vt.pump.runFor(1000);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(link().portOpen);
  }
}

TEST_F(Transfers, AChannelCopyClickedWhileTheLinkClosesShowsNoWait) {
  window->showPage(shell().systemPage);
  sys().outputCopy.source.userSelect(0);
  sys().outputCopy.target.userSelect(1);
  sys().outputCopy.items[std::size_t(CopyItem::Gain)]->userClick();
  // Inside the disconnect's pause: the port is still open, the link no longer up.
  onceWhen([this] { return link().portOpen && !window->link().serial().linkUp(); },
           [this] { sys().outputCopy.okButton.userClick(); });
  closeLink();
  ASSERT_FALSE(watcher.enabled());
  EXPECT_TRUE(linkClosed());
  EXPECT_FALSE(shell().waitPanel.visible());
  EXPECT_FALSE(window->systemTimers().copyProgress.enabled());
}

// The dialog stays up for 7 s while time runs on. Were it opened inside the receive handler, or
// with polling active, the link could not be kept going underneath it.
TEST_F(Transfers, SaveDialogsOpenOutsideTheReceiveHandlerWithPollingHeldUnderThem) {
  struct Case {
    const char* name;
    const char* button;
    std::function<std::string()> expected;
  };
  const Case cases[] = {
      {"Save To PC", "saveToPcButton",
       [this] { return hexOf(sim::programReply(0, sim().state().program)) + "\r\n"; }},
      {"Save All Group", "saveAllToPcButton",
       [this] {
         // Built in the same form as the file: one dump reply for each slot, each ending in CR LF.
         std::string all;
         for (int k = 0; k < 30; ++k) {
           all += hexOf(sim::presetDumpReply(0, std::uint8_t(k),
                                             sim().state().stored[std::size_t(k)])) +
                  "\r\n";
         }
         return all;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.clear();
    // Removes the previous lap's file, so that the read below cannot find old contents.
    fs::remove(path("saved"));
    // A frame picked just before the click, whose pollRestart would start polling again;
    // it changes nothing, so the file holds the program as it was.
    const std::string expected = c.expected();
    const Tick queuedAt = vt.clock.now();
    // Queues the gain the processor already has, so a frame goes out without changing the program.
    queueGain(2, sim::gainCode(sim().state().program, 2));
    vt.pump.runFor(150);
    dialogs.answerNext({path("saved"), 7000});
    const Tick t0 = vt.clock.now();
    button(c.button).userClick();
    vt.pump.runFor(40000);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(link().portOpen);
    EXPECT_EQ(read(path("saved")), expected);
    // Counted from the queueing and not from the click, because the frame may go out on either
    // side of it; it must be neither lost nor repeated.
    EXPECT_EQ(received(sim::cmd::kGain, queuedAt).size(), 1u);
    // No poll from the click until the dialog has closed.
    const auto polls = received(sim::cmd::kMeterPoll, t0);
    ASSERT_FALSE(polls.empty());
    // The first poll after the click comes no earlier than the closing of the dialog, 7 s at the
    // least.
    EXPECT_GE(static_cast<Tick>(polls.front().at - t0), 7000u);
    EXPECT_FALSE(shell().waitPanel.visible());
    EXPECT_TRUE(shell().pageControl.enabled());
  }
}

}  // namespace
}  // namespace z9k::test
