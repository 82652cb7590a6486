// A signal ends the editor as its close button does: a child editor that is
// connecting to the simulated processor on a pseudo-terminal gets the signal
// and must return from its event loop with the port closed and its lock file
// gone. Either close, in the pause between an upload's header and its image,
// still lets the whole image out first.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "device/link/serial_link.h"
#include "sim/program_image.h"
#include "sim/pty_processor.h"
#include "sim/wire.h"

extern char** environ;

namespace z9k::test {
namespace {

using namespace std::chrono_literals;

// Polls until done() holds; the bound only guards a hang.
template <class F>
bool waitUntil(F done) {
  const auto giveUp = std::chrono::steady_clock::now() + 20s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

std::string describe(int waitStatus) {
  if (WIFEXITED(waitStatus)) return "exit " + std::to_string(WEXITSTATUS(waitStatus));
  if (WIFSIGNALED(waitStatus)) return std::string("killed by ") + ::strsignal(WTERMSIG(waitStatus));
  return "status " + std::to_string(waitStatus);
}

// The editor in a process of its own, on the offscreen platform, with the
// signals it is to get at their default action and unblocked, whatever this
// process inherited. Killed and reaped if the test ends while it runs.
class ChildEditor {
 public:
  ChildEditor(const std::string& port, const std::string& lockDir,
              std::vector<std::string> upload = {}) {
    std::vector<std::string> env{"QT_QPA_PLATFORM=offscreen"};
    for (char** e = environ; *e; ++e) {
      if (!std::string_view(*e).starts_with("QT_QPA_PLATFORM=")) env.emplace_back(*e);
    }
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = Z9K_EDITOR_ON_PTY;
    std::vector<std::string> args{program, port, lockDir};
    args.insert(args.end(), upload.begin(), upload.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&defaults, s);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    if (::posix_spawn(&pid_, program.c_str(), nullptr, &attr, argv.data(), envp.data()) != 0)
      pid_ = -1;
    posix_spawnattr_destroy(&attr);
  }
  ~ChildEditor() {
    if (pid_ > 0 && !status_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  ChildEditor(const ChildEditor&) = delete;
  ChildEditor& operator=(const ChildEditor&) = delete;

  bool started() const { return pid_ > 0; }
  void signal(int s) { ::kill(pid_, s); }
  // The wait status, once the child has ended.
  std::optional<int> waitForExit() {
    waitUntil([this] {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
      return status_.has_value();
    });
    return status_;
  }

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

// A directory of the test's own, holding the port's link and its lock file.
struct ScratchDir {
  ScratchDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "z9k-signal-XXXXXX";
    if (::mkdtemp(pattern.data())) path = pattern;
  }
  ~ScratchDir() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

TEST(QuitOnSignalTest, EachQuitSignalClosesThePortAndRemovesTheLockFile) {
  for (int s : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(::strsignal(s));
    sim::PtyProcessor sim;
    ScratchDir dir;
    ASSERT_FALSE(dir.path.empty());
    // Linked as a port in /dev would be; the lock file is named after the terminal.
    const std::string port = dir.path + "/ttyPTY";
    const std::filesystem::path lockFile =
        dir.path + "/LCK.." + std::filesystem::path(sim.slavePath()).filename().string();
    std::filesystem::create_symlink(sim.slavePath(), port);

    ChildEditor editor(port, dir.path);
    ASSERT_TRUE(editor.started());
    // The first request has gone out: the port is open, the lock file taken,
    // and the connect sequence waits for the reply.
    ASSERT_TRUE(waitUntil([&] { return !sim.frames().empty(); }));
    ASSERT_TRUE(std::filesystem::exists(lockFile));

    editor.signal(s);
    const std::optional<int> status = editor.waitForExit();
    ASSERT_TRUE(status);
    // Exit 0 is a return from the event loop after the close path has closed the port.
    EXPECT_EQ(describe(*status), "exit 0");
    EXPECT_FALSE(std::filesystem::exists(lockFile));
  }
}

struct CloseMidUpload {
  const char* name;
  const char* button;
  bool allPrograms;
  const char* how;  // "signal" or "closebox"
};

void PrintTo(const CloseMidUpload& c, std::ostream* os) {
  *os << c.name;
}

struct ClosesMidUpload : ::testing::TestWithParam<CloseMidUpload> {};

TEST_P(ClosesMidUpload, TheHeaderAndItsWholeImageGoOutThenNothing) {
  const CloseMidUpload& c = GetParam();
  sim::PtyProcessor sim;
  ScratchDir dir;
  ASSERT_FALSE(dir.path.empty());
  const std::string port = dir.path + "/ttyPTY";
  std::filesystem::create_symlink(sim.slavePath(), port);
  sim::ProgramImage image = sim::defaultProgram();
  sim::setName(image, "Uploaded");
  const Bytes reply =
      c.allPrograms ? sim::presetDumpReply(0, 0, image) : sim::programReply(0, image);
  std::string text;
  for (int k = 0; k < (c.allPrograms ? 30 : 1); ++k) {
    appendHex(text, reply.data(), reply.size());
    text += "\r\n";
  }
  const std::string file = dir.path + "/programs";
  std::ofstream(file, std::ios::binary) << text;

  ChildEditor editor(port, dir.path, {c.button, file, c.how});
  ASSERT_TRUE(editor.started());
  const std::optional<int> status = editor.waitForExit();
  ASSERT_TRUE(status);
  EXPECT_EQ(describe(*status), "exit 0");
  EXPECT_FALSE(std::filesystem::exists(dir.path + "/LCK.." +
                                       std::filesystem::path(sim.slavePath()).filename().string()));

  const std::vector<sim::ReceivedFrame> frames = sim.frames();
  ASSERT_FALSE(frames.empty());
  const Bytes& last = frames.back().bytes;
  // Header, image and F7 as one frame: no further record, nor anything else.
  const std::uint8_t command = c.allPrograms ? sim::cmd::kPresetWrite : sim::cmd::kProgramWrite;
  EXPECT_EQ(last.at(6), command);
  ASSERT_EQ(last.size(), c.allPrograms ? 669u : 668u);
  EXPECT_TRUE(std::equal(image.begin(), image.end(), last.end() - 661));
  EXPECT_EQ(std::count_if(frames.begin(), frames.end(),
                          [&](const sim::ReceivedFrame& f) { return f.bytes.at(6) == command; }),
            1);
}

INSTANTIATE_TEST_SUITE_P(
    Uploads, ClosesMidUpload,
    ::testing::Values(CloseMidUpload{"LoadFromPcSignal", "loadFromPcButton", false, "signal"},
                      CloseMidUpload{"LoadFromPcCloseBox", "loadFromPcButton", false, "closebox"},
                      CloseMidUpload{"LoadAllGroupSignal", "loadAllFromPcButton", true, "signal"},
                      CloseMidUpload{"LoadAllGroupCloseBox", "loadAllFromPcButton", true,
                                     "closebox"}),
    [](const ::testing::TestParamInfo<CloseMidUpload>& info) { return info.param.name; });

}  // namespace
}  // namespace z9k::test
