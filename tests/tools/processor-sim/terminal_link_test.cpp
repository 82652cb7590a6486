#include "tools/processor-sim/terminal_link.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

namespace z9k::sim {
namespace {

namespace fs = std::filesystem;

// What stands at the link's path before the simulator starts.
enum class Before {
  Nothing,
  LinkToGoneTerminal,    // a killed run's link, to a terminal number now free
  LinkToLiveTerminal,    // another simulator's link
  LinkOutsideTerminals,  // dangling, but not into the terminals' folder
  File,
};

struct Case {
  const char* name;
  Before before;
  const char* leftTarget;  // the left link's target, under the test's folder
  bool linked;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// A folder standing in for /dev, its terminals in pts/. The terminal that
// opens is always pts/0, the lowest free number, as the kernel hands them out.
struct TerminalLink : ::testing::TestWithParam<Case> {
  TerminalLink() {
    std::string templ = (fs::temp_directory_path() / "z9k-sim-link-XXXXXX").string();
    root = ::mkdtemp(templ.data());
    fs::create_directory(terminals());
  }
  ~TerminalLink() override { fs::remove_all(root); }

  fs::path terminals() const { return root / "pts"; }
  fs::path link() const { return root / "ttyUSB9"; }

  std::string openTerminal() {
    ++opened;
    const fs::path terminal = terminals() / "0";
    std::ofstream{terminal};
    return terminal.string();
  }

  fs::path root;
  int opened = 0;
};

TEST_P(TerminalLink, ReplacesOnlyALinkToATerminalThatHasGone) {
  const Case& c = GetParam();
  switch (c.before) {
    case Before::Nothing:
      break;
    case Before::LinkToLiveTerminal:
      std::ofstream{root / c.leftTarget};
      [[fallthrough]];
    case Before::LinkToGoneTerminal:
    case Before::LinkOutsideTerminals:
      fs::create_symlink(root / c.leftTarget, link());
      break;
    case Before::File:
      std::ofstream{link()};
      break;
  }

  const auto error = linkTerminal(
      link(), [&] { return openTerminal(); }, terminals());

  if (c.linked) {
    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(fs::read_symlink(link()), terminals() / "0");
  } else {
    EXPECT_EQ(error, link().string() +
                         " exists and is not a link this tool left; not replacing it. Give"
                         " another path in /dev as the last argument, for example"
                         " processor-sim /dev/ttySIM0");
    EXPECT_EQ(opened, 0);
    if (c.before == Before::File)
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(link())));
    else
      EXPECT_EQ(fs::read_symlink(link()), root / c.leftTarget);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TerminalLink,
    ::testing::Values(Case{"Free", Before::Nothing, "", true},
                      Case{"LeftWithItsNumberReused", Before::LinkToGoneTerminal, "pts/0", true},
                      Case{"LeftToAnotherNumber", Before::LinkToGoneTerminal, "pts/3", true},
                      Case{"LiveTerminal", Before::LinkToLiveTerminal, "pts/3", false},
                      Case{"OutsideTerminals", Before::LinkOutsideTerminals, "tty3", false},
                      Case{"File", Before::File, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace z9k::sim
