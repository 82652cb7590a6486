/*
 * Tests how program files move between disk and a memo: loading, saving, replacing a file whole,
 * and the dialogs around both. The fixture gives a test its own folder, emptied before and removed
 * after, so a listing of that folder can show whether a save left anything beside its target.
 * Tests put bytes on disk with the fixture's helpers, call the functions under test, then compare
 * bytes, modes, memo lines and recorded dialog messages. Disk takes the place of the system's
 * write call where a test needs short, interrupted or failing writes.
 */
#include "ui/shared/program_file_memo.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "device/files/whole_file.h"
#include "platform/controls/form.h"
#include "platform/time/timer.h"
#include "testing/scripted_dialogs.h"
#include "testing/time_fixture.h"

namespace z9k {
namespace {

namespace fs = std::filesystem;

struct ProgramFileMemoTest : ::testing::Test {
  test::VirtualTime vt;
  // Declaration order matters here: form takes vt's timers and memo is bound to what form.add
  // returns, so vt must come first and memo after form.
  Form form{vt.timers};
  Memo& memo = form.add<Memo>("programFileMemo");
  ScriptedDialogs dialogs;
  ProgramFileDialogs fileDialogs;
  fs::path dir;

  void SetUp() override {
    // The process id and the test name keep test processes that run side by side out of each
    // other's folders.
    dir = fs::temp_directory_path() /
          ("program_file_memo_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a killed run with the same process id may have left, which would upset the
    // checks on the folder's entries.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string path(const char* name) { return (dir / name).string(); }
  void write(const std::string& p, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the caller reads it. Binary mode keeps CR and LF as given.
    std::ofstream(p, std::ios::binary) << bytes;
  }
  static std::string read(const std::string& p) {
    // A file that cannot be opened reads as "", just like an empty one.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static std::set<std::string> entries(const fs::path& folder) {
    std::set<std::string> names;
    // Lists this one level, hidden names included, so a temporary file with a leading dot would
    // show up too.
    for (const auto& entry : fs::directory_iterator(folder))
      names.insert(entry.path().filename().string());
    return names;
  }
  static mode_t modeOf(const std::string& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    // Drops the file type bits and keeps the permissions with the set-id and sticky bits. stat
    // follows links, so the mode is that of the file a link names.
    return st.st_mode & 07777;
  }
};

// The mode a new file gets: read, not set, since umask() would change it for
// every thread while it looks.
mode_t processUmask() {
  std::ifstream status("/proc/self/status");
  // The line holds a tab and octal digits after its label: "0022" parses in base 8 to 18, which is
  // 022. stoul skips the tab.
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("Umask:"))
      return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
  ADD_FAILURE() << "no Umask line";
  return 0;
}

TEST_F(ProgramFileMemoTest, ReadingEndsAtAZeroByteSplitsEveryLineBreakAndCutsLongLines) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string joined;
    int lines;
  };
  const std::string long5000(5000, 'A');
  const std::string latin(4100, '\xE9');  // one character a byte, however it is shown
  // "\r\n\n\r" makes three lines because CR LF counts as one break. The zero byte case passes a
  // length, since a plain C string would end at the zero, and splits its literal because "\034"
  // would be a single octal escape. In the last case 4096 of 4101 bytes stay, so the X is cut off.
  const Case cases[] = {
      {"CR LF", "F000\r\n12AB\r\n", "F00012AB", 2},
      {"CR, LF and a last line without a break", "F0\rab\nCD", "F0abCD", 3},
      {"empty lines join to nothing", "\r\n\n\r", "", 3},
      {"a zero byte ends the text",
       std::string("F0\r\n12\0"
                   "34\r\n56",
                   12),
       "F012", 2},
      {"an empty file", "", "", 0},
      {"4096 characters a line", long5000 + "\r\nB", std::string(4096, 'A') + "B", 2},
      {"bytes above 7F count one each", latin + "X", latin.substr(0, 4096), 1},
  };
  for (const Case& c : cases) {
    write(path("in"), c.bytes);
    // A default FileLoad is what a successful load returns. The memo is not cleared between cases,
    // so the counts also show that a load replaces the lines of the one before.
    EXPECT_EQ(loadMemoLines(memo, path("in")), FileLoad{}) << c.name;
    EXPECT_EQ(memo.count(), c.lines) << c.name;
    EXPECT_EQ(joinedMemoLines(memo), c.joined) << c.name;
  }
}

TEST_F(ProgramFileMemoTest, WritingPutsCrLfAfterEveryLineAndOverwrites) {
  // Longer than what is saved next, so a save that wrote over the start without shortening the
  // file would leave a tail of x.
  write(path("out"), std::string(100, 'x'));
  memo.add("F0000102");
  memo.add("");
  memo.add("ab\xC3\xA9");  // é, one byte in the file
  EXPECT_EQ(saveMemoLines(memo, path("out")), std::nullopt);
  EXPECT_EQ(read(path("out")), "F0000102\r\n\r\nab\xE9\r\n");
  // No lines means no bytes at all, not a lone CR LF.
  memo.clear();
  EXPECT_EQ(saveMemoLines(memo, path("out")), std::nullopt);
  EXPECT_EQ(read(path("out")), "");
}

// A disk that takes at most three bytes a call, is interrupted every other call
// and, once its room is used, fails with error, or takes nothing when that is 0.
struct Disk {
  // Bytes it will still accept, over all calls together.
  std::size_t room;
  int error;
  int calls = 0;
  ssize_t operator()(int fd, const void* data, std::size_t size) {
    // Even calls are interrupted before room is touched, so they take nothing and the writer has
    // to repeat them.
    if (++calls % 2 == 0) {
      errno = EINTR;
      return -1;
    }
    // With room 5 and 14 bytes to write, call 1 takes 3, call 2 is interrupted, call 3 takes 2,
    // call 4 is interrupted and call 5 finds no room left.
    const std::size_t n = std::min({size, std::size_t{3}, room});
    if (n == 0 && error != 0) errno = error;
    if (n == 0) return error != 0 ? -1 : 0;
    room -= n;
    return ::write(fd, data, n);
  }
};

TEST_F(ProgramFileMemoTest, ASaveThatCannotBeWrittenWholeLeavesTheOldFileAndNothingBeside) {
  const std::string newBytes = "F0000102\r\nF7\r\n";
  const std::string oldBytes = "the old program\r\n";
  struct Case {
    const char* name;
    Disk disk;
    bool oldFile;
    std::optional<std::string> error;
  };
  // newBytes is 14 bytes long, so room 100 takes it all in five accepting calls with four
  // interruptions between them, while room 5 stops partway. A write that returns 0 sets no errno,
  // yet must be reported as a full disk.
  const Case cases[] = {
      {"room for every byte", {100, ENOSPC}, true, std::nullopt},
      {"room for every byte, a new file", {100, ENOSPC}, false, std::nullopt},
      {"full partway", {5, ENOSPC}, true, "No space left on device"},
      {"full partway, a new file", {5, ENOSPC}, false, "No space left on device"},
      {"a write that takes nothing", {5, 0}, true, "No space left on device"},
      {"an error partway", {5, EIO}, true, "Input/output error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(path("out"));
    if (c.oldFile) write(path("out"), oldBytes);
    // Calls change room and the count, so each case works on a copy. std::ref passes this very
    // object, which keeps its state in one place however the callable is handed on.
    Disk disk = c.disk;
    EXPECT_EQ(writeFileWhole(path("out"), newBytes, std::ref(disk)), c.error);
    if (!c.error) {
      EXPECT_EQ(read(path("out")), newBytes);
      // With "out" as the sole entry, no temporary file is left after success; the same check
      // below covers failure.
      EXPECT_EQ(entries(dir), std::set<std::string>{"out"});
    } else if (c.oldFile) {
      EXPECT_EQ(read(path("out")), oldBytes);
      EXPECT_EQ(entries(dir), std::set<std::string>{"out"});
    } else {
      // There was no old file to keep, so a failed save must not leave a partial one either.
      EXPECT_TRUE(fs::is_empty(dir));
    }
  }
}

TEST_F(ProgramFileMemoTest, AReplacedFileKeepsItsModeAndANewOneTakesTheUmask) {
  memo.add("F0F7");
  // 0600 is narrower than the usual mode of a new file, and 0754 has execute bits that 0666 less
  // the umask cannot give, so a match means the old mode was carried over.
  for (const mode_t mode : {0600, 0640, 0754}) {
    SCOPED_TRACE(mode);
    write(path("old"), "old");
    ASSERT_EQ(::chmod(path("old").c_str(), mode), 0);
    EXPECT_EQ(saveMemoLines(memo, path("old")), std::nullopt);
    EXPECT_EQ(read(path("old")), "F0F7\r\n");
    EXPECT_EQ(modeOf(path("old")), mode);
  }
  EXPECT_EQ(saveMemoLines(memo, path("new")), std::nullopt);
  // With a umask of 022 this is 0644.
  EXPECT_EQ(modeOf(path("new")), 0666 & ~processUmask());
}

// The link may be relative and lead through another link; the file it names
// is replaced where it is, and both links stay as they were.
TEST_F(ProgramFileMemoTest, ASaveThroughALinkReplacesTheFileItNames) {
  fs::create_directory(dir / "sub");
  write(path("sub/target"), "old");
  ASSERT_EQ(::chmod(path("sub/target").c_str(), 0600), 0);
  // Link targets are stored as text and resolved from the folder that holds the link, here dir,
  // not from the working directory.
  fs::create_symlink("sub/target", dir / "link");
  fs::create_symlink("link", dir / "chain");
  fs::create_symlink("sub/new", dir / "dangling");
  memo.add("F0F7");

  // Goes through two links, chain to link to sub/target. The next save goes through a link whose
  // target does not exist yet and must create it in sub.
  EXPECT_EQ(saveMemoLines(memo, path("chain")), std::nullopt);
  EXPECT_EQ(saveMemoLines(memo, path("dangling")), std::nullopt);
  EXPECT_EQ(read(path("sub/target")), "F0F7\r\n");
  EXPECT_EQ(modeOf(path("sub/target")), 0600);
  EXPECT_EQ(read(path("sub/new")), "F0F7\r\n");
  EXPECT_EQ(fs::read_symlink(dir / "chain"), "link");
  EXPECT_EQ(fs::read_symlink(dir / "link"), "sub/target");
  EXPECT_EQ(fs::read_symlink(dir / "dangling"), "sub/new");
  // Both folders are listed, so a temporary file left beside the links or beside the target would
  // be seen.
  EXPECT_EQ(entries(dir), (std::set<std::string>{"chain", "dangling", "link", "sub"}));
  EXPECT_EQ(entries(dir / "sub"), (std::set<std::string>{"new", "target"}));
}

TEST_F(ProgramFileMemoTest, FilesThatCannotBeOpenedGiveTheSystemsText) {
  EXPECT_EQ(saveMemoLines(memo, path("no/such/dir")), "No such file or directory");
  EXPECT_EQ(saveMemoLines(memo, dir.string()), "Is a directory");
  // Root writes any file, whatever its mode.
  if (::geteuid() != 0) {
    write(path("read-only"), "old");
    ASSERT_EQ(::chmod(path("read-only").c_str(), 0444), 0);
    // Renaming a new file over this one would need rights on the folder alone, so this pins that
    // the old file's own mode still counts.
    EXPECT_EQ(saveMemoLines(memo, path("read-only")), "Permission denied");
    EXPECT_EQ(read(path("read-only")), "old");
  }
  memo.add("kept");
  const ProgramFileText missing = readProgramFileText(dialogs, memo, path("missing"));
  EXPECT_EQ(missing.joined, "");
  // unfit is for files turned down for their kind or size; a failed open is shown as a message
  // instead, and the memo keeps its line.
  EXPECT_FALSE(missing.unfit);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"No such file or directory"});
  EXPECT_EQ(memo.count(), 1);
}

// A file that is no program file is never read whole, and a stream is never
// read at all, so neither can block or exhaust the program.
TEST_F(ProgramFileMemoTest, OnlyBoundedTextOfARegularFileIsRead) {
  using Outcome = FileLoad::Outcome;
  // The bound is inclusive: a file of exactly this many bytes loads, one byte more is unfit.
  const std::size_t bound = kMaxProgramFileText;
  write(path("bound"), std::string(bound, 'A'));
  write(path("above"), std::string(bound + 1, 'A'));
  // More than twice the bound in size, but the zero byte after "CD" ends the text well within it,
  // so this file loads.
  write(path("ends early"), "AB\r\nCD" + std::string(1, '\0') + std::string(2 * bound, 'E'));
  // Nothing ever opens the writing end, so a plain blocking open for reading would hang the test
  // here.
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const std::string sockPath = path("socket");
  // The path must leave room for a closing zero: copy adds none, and the zeroed addr supplies it.
  ASSERT_LT(sockPath.size(), sizeof addr.sun_path);
  sockPath.copy(addr.sun_path, sockPath.size());
  // Binding creates the socket's entry in the folder, which is all the test needs; nothing listens
  // on it.
  ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
  fs::create_directory(path("folder"));
  struct Case {
    std::string path;
    FileLoad load;
    std::vector<std::string> memoAfter;  // {"before"}: left as it was
  };
  // A folder fails with the system's text, while the pipe, the socket and the device are unfit and
  // carry no text.
  const Case cases[] = {
      {path("bound"), {}, {std::string(Memo::kMaxLineRead, 'A')}},
      {path("ends early"), {}, {"AB", "CD"}},
      {path("above"), {Outcome::Unfit, ""}, {"before"}},
      {"/dev/zero", {Outcome::Unfit, ""}, {"before"}},
      {path("fifo"), {Outcome::Unfit, ""}, {"before"}},
      {sockPath, {Outcome::Unfit, ""}, {"before"}},
      {path("folder"), {Outcome::Failed, "Is a directory"}, {"before"}},
      {path("missing"), {Outcome::Failed, "No such file or directory"}, {"before"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // A known line goes in before each load, so a refused file can be seen to leave the memo
    // alone.
    memo.clear();
    memo.add("before");
    EXPECT_EQ(loadMemoLines(memo, c.path), c.load);
    std::vector<std::string> after;
    for (int i = 0; i < memo.count(); ++i) after.push_back(memo.line(i));
    EXPECT_EQ(after, c.memoAfter);
  }
  ::close(sock);

  memo.clear();
  const ProgramFileText above = readProgramFileText(dialogs, memo, path("above"));
  EXPECT_TRUE(above.unfit);
  EXPECT_EQ(above.joined, "");
  EXPECT_TRUE(dialogs.messages().empty());  // the caller names the damage
}

TEST_F(ProgramFileMemoTest, TheSingleProgramSaveOffersItsNameAndKeepsTheLastChosen) {
  memo.add("an older line");
  dialogs.answerNext({std::nullopt});
  // The same saveProgram goes into all three calls; it carries the last chosen name from one
  // dialog to the next.
  saveProgramFile(dialogs, fileDialogs.saveProgram, memo, "F000012A030302F7");
  EXPECT_EQ(memo.count(), 1);  // a cancel touches nothing
  EXPECT_TRUE(fs::is_empty(dir));

  dialogs.answerNext({path("mine")});
  saveProgramFile(dialogs, fileDialogs.saveProgram, memo, "F000012A030302F7");
  // The program reaches the file with a CR LF, and the memo then shows it in place of the older
  // line.
  EXPECT_EQ(read(path("mine")), "F000012A030302F7\r\n");
  EXPECT_EQ(memo.lines(), std::vector<std::string>{"F000012A030302F7"});

  // The folder "gone" does not exist, so the name is accepted by the dialog and the save itself
  // fails.
  dialogs.answerNext({path("gone/x")});
  saveProgramFile(dialogs, fileDialogs.saveProgram, memo, "F0F7");
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"No such file or directory"});

  const auto& asked = dialogs.fileDialogs();
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0].kind, FileDialogRequest::Kind::Save);
  EXPECT_EQ(asked[0].fileName, "Pro_Z9K");
  EXPECT_EQ(asked[0].filter, "Pro_Z9K");
  // The third dialog offers the path chosen in the second.
  EXPECT_EQ(asked[2].fileName, path("mine"));
}

}  // namespace
}  // namespace z9k
