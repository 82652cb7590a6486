// Runs the simulated processor on a pseudo-terminal linked where the editor's
// port list finds it, until Ctrl+C; for trying the editor without hardware.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "sim/pty_processor.h"
#include "tools/processor-sim/terminal_link.h"

namespace {

namespace fs = std::filesystem;

struct Options {
  std::string link = "/dev/ttyUSB9";
  // Left unset, the simulated processor keeps the model it starts with.
  std::optional<std::string> model;
  bool locked = false;
};

constexpr const char* kUsage =
    "usage: processor-sim [--model NAME] [--locked] [LINK]\n"
    "  LINK is the symlink made to the simulator's terminal (default /dev/ttyUSB9,\n"
    "  which needs root); the editor lists links in /dev.\n";

std::optional<Options> parse(int argc, char** argv) {
  Options options;
  bool linkGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // A "--model" with nothing after it fails this test and falls through to the last branch,
    // which brings up the usage text, as does a second link.
    if (arg == "--model" && i + 1 < argc) {
      options.model = argv[++i];
    } else if (arg == "--locked") {
      options.locked = true;
    } else if (!arg.starts_with("-") && !linkGiven) {
      options.link = arg;
      linkGiven = true;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

bool pointsTo(const fs::path& link, const fs::path& target) {
  // symlink_status looks at the link itself, and the comparison is with the path stored in it, so
  // this works even when the target has gone. A missing link gives false.
  std::error_code ec;
  return fs::is_symlink(fs::symlink_status(link, ec)) && fs::read_symlink(link, ec) == target;
}

// Under sudo the terminal belongs to root, and the editor runs as the user.
void giveToSudoUser(const std::string& slave) {
  const char* uid = std::getenv("SUDO_UID");
  if (::geteuid() != 0 || !uid) return;
  // A group of -1 leaves the group as it is.
  if (::chown(slave.c_str(), static_cast<uid_t>(std::strtoul(uid, nullptr, 10)), -1) != 0)
    std::perror(("processor-sim: cannot hand " + slave + " to the sudo user").c_str());
}

int run(const Options& options) {
  // Blocked before the simulator's thread starts, so only sigwait sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, s);
  // A signal that arrives during the setup stays pending until sigwait takes it, so the link is
  // still removed.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  // Empty until linkTerminal has accepted the path and calls back, so a refused path opens no
  // terminal.
  std::optional<z9k::sim::PtyProcessor> sim;
  const fs::path link = options.link;
  const std::optional<std::string> error = z9k::sim::linkTerminal(link, [&] {
    sim.emplace();
    // The model, the lock and the terminal's owner are set before the path is returned, so they
    // are in place when the link appears.
    sim->withProcessor([&](z9k::sim::Processor& p) {
      if (options.model) p.state().model = *options.model;
      if (options.locked) p.state().program[z9k::sim::offsetOf(z9k::sim::Field::Locked)] = 1;
    });
    giveToSudoUser(sim->slavePath());
    return sim->slavePath();
  });
  if (error) {
    std::fprintf(stderr, "processor-sim: %s\n", error->c_str());
    return 1;
  }

  std::printf("Simulated processor on %s, linked as %s%s.\nCtrl+C stops it.\n",
              sim->slavePath().c_str(), link.c_str(),
              options.locked ? " (locked, password 000000)" : "");
  // Output to a pipe is buffered, and the wait below would hold the message back.
  std::fflush(stdout);

  int received = 0;
  sigwait(&stopSignals, &received);
  std::error_code ec;
  // Removed just when it still leads to this terminal, as another run may have taken the path
  // over. sim is still alive here, so its terminal number cannot have been reused.
  if (pointsTo(link, sim->slavePath())) fs::remove(link, ec);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = parse(argc, argv);
  if (!options) {
    std::fputs(kUsage, stderr);
    // 2 stands for wrong arguments, 1 for a failure while starting or running.
    return 2;
  }
  try {
    return run(*options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "processor-sim: %s\n", e.what());
    return 1;
  }
}
