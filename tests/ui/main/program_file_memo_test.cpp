/*
 * Runs the load, join and save functions of the program file memo against real files in a
 * directory made afresh for each test. Raw bytes go out through write(), come into the memo by
 * LoadMemoLines() and are compared after JoinedMemoLines(); saves go the other way and are checked
 * with read(). Dialog answers are queued before the call that asks for them, and the recorded
 * requests and messages are looked at afterwards.
 */
#include "ui/shared/program_file_memo.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/controls/form.h"
#include "platform/time/timer.h"
#include "testing/scripted_dialogs.h"
#include "testing/time_fixture.h"

namespace z9k {
namespace {

namespace fs = std::filesystem;

struct ProgramFileMemoTest : ::testing::Test {
  // Declaration order matters: the form takes the timers of vt, and memo refers to a control the
  // form creates.
  test::VirtualTime vt;
  Form form{vt.timers};
  Memo& memo = form.add<Memo>("programFileMemo");
  ScriptedDialogs dialogs;
  ProgramFileDialogs fileDialogs;
  fs::path dir;

  void SetUp() override {
    // Process id and test name keep tests that run at the same time out of each other's files.
    dir = fs::temp_directory_path() /
          ("program_file_memo_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string path(const char* name) { return (dir / name).string(); }
  // The temporary stream closes at the end of the statement, so the bytes can be read back at
  // once.
  void write(const std::string& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
  }
  static std::string read(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(ProgramFileMemoTest, ReadingEndsAtAZeroByteSplitsEveryLineBreakAndCutsLongLines) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string joined;
    int lines;
  };
  const std::string long5000(5000, 'A');
  const std::string latin(4100, '\xE9');  // one character a byte, however it is shown
  // The explicit length carries the string past its zero byte, and the split literal keeps "\0"
  // from joining the digits "34" into one octal escape. In "\r\n\n\r" the CR LF pair is one break,
  // which gives three lines.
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
  // The memo is not cleared between cases, so each count also shows that loading replaces the
  // earlier lines.
  for (const Case& c : cases) {
    write(path("in"), c.bytes);
    EXPECT_EQ(LoadMemoLines(memo, path("in")), std::nullopt) << c.name;
    EXPECT_EQ(memo.count(), c.lines) << c.name;
    EXPECT_EQ(JoinedMemoLines(memo), c.joined) << c.name;
  }
}

TEST_F(ProgramFileMemoTest, WritingPutsCrLfAfterEveryLineAndOverwrites) {
  // Longer than the text saved next, so leftover bytes would show.
  write(path("out"), std::string(100, 'x'));
  memo.add("F0000102");
  memo.add("");
  memo.add("ab\xC3\xA9");  // é, one byte in the file
  EXPECT_EQ(SaveMemoLines(memo, path("out")), std::nullopt);
  EXPECT_EQ(read(path("out")), "F0000102\r\n\r\nab\xE9\r\n");
  memo.clear();
  EXPECT_EQ(SaveMemoLines(memo, path("out")), std::nullopt);
  EXPECT_EQ(read(path("out")), "");
}

TEST_F(ProgramFileMemoTest, FilesThatCannotBeOpenedGiveTheSystemsText) {
  EXPECT_EQ(LoadMemoLines(memo, path("missing")), "No such file or directory");
  EXPECT_EQ(SaveMemoLines(memo, path("no/such/dir")), "No such file or directory");
  EXPECT_EQ(SaveMemoLines(memo, dir.string()), "Is a directory");
  memo.add("kept");
  // Here nullopt means failure, while from LoadMemoLines() it means success.
  EXPECT_EQ(ReadProgramFileText(dialogs, memo, path("missing")), std::nullopt);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"No such file or directory"});
  EXPECT_EQ(memo.count(), 1);
}

TEST_F(ProgramFileMemoTest, TheSingleProgramSaveOffersItsNameAndKeepsTheLastChosen) {
  memo.add("an older line");
  dialogs.answerNext({std::nullopt});
  SaveProgramFile(dialogs, fileDialogs.SaveDialog2, memo, "F000012A030302F7");
  EXPECT_EQ(memo.count(), 1);  // a cancel touches nothing
  EXPECT_TRUE(fs::is_empty(dir));

  dialogs.answerNext({path("mine")});
  SaveProgramFile(dialogs, fileDialogs.SaveDialog2, memo, "F000012A030302F7");
  EXPECT_EQ(read(path("mine")), "F000012A030302F7\r\n");
  EXPECT_EQ(memo.lines(), std::vector<std::string>{"F000012A030302F7"});

  dialogs.answerNext({path("gone/x")});
  SaveProgramFile(dialogs, fileDialogs.SaveDialog2, memo, "F0F7");
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"No such file or directory"});

  // The cancelled request counts too. The third one offers "mine", the path accepted in the second
  // call.
  const auto& asked = dialogs.fileDialogs();
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0].kind, FileDialogRequest::Kind::Save);
  EXPECT_EQ(asked[0].fileName, "Pro_Z9K");
  EXPECT_EQ(asked[0].filter, "Pro_Z9K");
  EXPECT_EQ(asked[2].fileName, path("mine"));
}

}  // namespace
}  // namespace z9k
