/*
 * Runs the main window in real time over a pseudo-terminal, with the real termios port on the
 * slave side and the simulated processor behind the other end. A click on connect starts each
 * session, and the tests pump the event loop until a condition holds instead of waiting a fixed
 * time. They cover the handshake and a gain frame, a hang-up when idle and during a save, and a
 * port that is already locked. Lock files and the link to the terminal live in a temporary
 * directory made for each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/serial/termios_port.h"
#include "sim/pty_processor.h"
#include "testing/real_host.h"
#include "tests/e2e/link_fixture.h"

namespace z9k::test {
namespace {

// Members are destroyed in reverse order, so the window goes before the simulator, dialogs and
// pump it uses.
struct PtyLinkTest : ::testing::Test {
  SteadyClock clock;
  TimerService timers{clock};
  RealHost host;
  EventPump pump{timers, host};
  ScriptedDialogs dialogs{&pump};
  sim::PtyProcessor sim;
  std::string lockDir;
  std::string linkPath;
  std::unique_ptr<MainWindow> window;

  void SetUp() override {
    std::string pattern = std::filesystem::temp_directory_path() / "z9k-pty-link-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern holds the real directory name only after this
    // call.
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    lockDir = pattern;
    // Linked as a port in /dev would be.
    linkPath = lockDir + "/ttyPTY";
    std::filesystem::create_symlink(sim.slavePath(), linkPath);
    std::vector<PortEntry> ports{{"ttyPTY", linkPath}};
    // The window's own port: the termios port on the slave side.
    window = std::make_unique<MainWindow>(
        pump, dialogs, [ports] { return std::optional<std::vector<PortEntry>>(ports); },
        [this](SerialPort::NotifySink sink) {
          return std::make_unique<TermiosPort>(std::move(sink), lockDir);
        });
    window->prepareFirstShow();
  }
  void TearDown() override {
    // The port works with files in lockDir, so the window that owns it goes first.
    window.reset();
    std::filesystem::remove_all(lockDir);
  }
  // Runs the real event loop until done() holds; the bound only guards a hang.
  template <class F>
  bool runUntil(F done, std::uint32_t boundMs = 15000) {
    // The bound adds up 20 ms steps and does not measure time: the default allows 750 rounds.
    for (std::uint32_t waited = 0; waited < boundMs && !done(); waited += 20) pump.runFor(20);
    // Asked once more so that a condition met in the last step counts. done() must therefore bear
    // being called repeatedly.
    return done();
  }
  std::vector<Bytes> framesOf(int command) {
    std::vector<Bytes> out;
    for (const auto& f : sim.frames()) {
      if (f.bytes.at(6) == command) out.push_back(f.bytes);
    }
    return out;
  }
};

TEST_F(PtyLinkTest, HandshakeGainFrameAndHangUpOverARealTerminal) {
  ShellControls& shell = window->shell();
  shell.connectButton.userClick();
  // Polling starts only after the handshake, so the enabled timer marks its end.
  ASSERT_TRUE(runUntil([&] { return window->link().timers().meterPoll.enabled(); }));
  EXPECT_EQ(shell.versionLabel.caption(), "Z9K Version 1.05 2023-11-20");
  EXPECT_EQ(window->model().settings.presetName[29].substr(0, 10), "Program 30");
  EXPECT_TRUE(dialogs.messages().empty());

  window->model().settings.channelGainCode[3] = 8000;  // In C, -19.2 dB
  window->link().queue().queueGainMessage(2);
  ASSERT_TRUE(runUntil([&] { return !framesOf(0x06).empty(); }));
  // Id 0, command 06, channel 2, then 0x3E * 128 + 0x40 = 7936 + 64 = 8000.
  EXPECT_EQ(hexOf(framesOf(0x06).front()), "F000012A030006023E40F7");

  sim.hangUp();
  ASSERT_TRUE(runUntil([&] { return !dialogs.messages().empty(); }));
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"Disconnect."});
  EXPECT_EQ(shell.connectButton.caption(), "Disconnect");
  EXPECT_FALSE(window->model().link.portOpen);
}

TEST_F(PtyLinkTest, AHangUpUnderSaveToPcEndsTheLinkAtOnce) {
  ShellControls& shell = window->shell();
  shell.connectButton.userClick();
  ASSERT_TRUE(runUntil([&] { return window->link().timers().meterPoll.enabled(); }));
  // Set only now, because the handshake sends 0x01 as well and would stall without its answer.
  sim.withProcessor([](sim::Processor& p) { p.script().unanswered = {0x01}; });
  window->showPage(shell.systemPage);
  window->system().saveToPcButton.userClick();
  // The first 0x01 came from the handshake. The second shows that the save has asked and is
  // waiting.
  ASSERT_TRUE(runUntil([&] { return framesOf(0x01).size() == 2; }));
  sim.hangUp();
  ASSERT_TRUE(runUntil([&] { return !dialogs.messages().empty(); }));
  // The reader tells of the hang-up; the save's time-out never comes.
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"Disconnect."});
  EXPECT_EQ(shell.connectButton.caption(), "Disconnect");
}

TEST_F(PtyLinkTest, APortWithALiveUucpLockFileIsNotShared) {
  char pid[16];
  // The parent's pid belongs to a running process other than this one. Padded to ten digits with a
  // newline and the NUL, it needs 12 of the 16 bytes.
  std::snprintf(pid, sizeof pid, "%10d\n", static_cast<int>(::getppid()));
  // Named after the terminal the port's link leads to.
  const std::string lockName = std::filesystem::path(sim.slavePath()).filename().string();
  // The temporary stream closes at the end of the statement, so the pid is on disk before the
  // click.
  std::ofstream(lockDir + "/LCK.." + lockName) << pid;
  window->shell().connectButton.userClick();
  // The pump has not run since the click, so the refusal has to come from within the click itself.
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"No port."});
  EXPECT_FALSE(window->model().link.portOpen);
  EXPECT_TRUE(sim.frames().empty());
}

}  // namespace
}  // namespace z9k::test
