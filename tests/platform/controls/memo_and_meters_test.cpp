/*
 * Drives a memo and two bars through their setters and reads the values back: the memo's lines
 * both cut to a limit and whole, the bars' positions held within 0 and 100.
 */
#include "tests/platform/controls/controls_fixture.h"

namespace z9k {
namespace {

using test::ControlsTest;

TEST_F(ControlsTest, MemoLinesReadAtMostTheir4096FirstCharacters) {
  auto& memo = form.add<Memo>("memo");
  memo.setVisible(false);
  const std::string eAcute = "\xC3\xA9";
  std::string wide;
  // 4097 characters of two bytes each, one over the limit, so a cut made by bytes would fail the
  // size check below.
  for (int i = 0; i < 4097; ++i) wide += eAcute;
  memo.add(std::string(1336, 'A'));
  memo.add(std::string(40140, 'B'));
  memo.add(wide);
  ASSERT_EQ(memo.count(), 3);
  EXPECT_EQ(memo.line(0).size(), 1336u);
  EXPECT_EQ(memo.line(1), std::string(4096, 'B'));
  EXPECT_EQ(memo.line(2).size(), 4096u * 2);  // characters, not bytes
  EXPECT_EQ(memo.lines()[1].size(), 40140u);  // the whole line is kept
  EXPECT_THROW(memo.line(3), std::out_of_range);
  memo.clear();
  EXPECT_EQ(memo.count(), 0);
}

TEST_F(ControlsTest, BarsClampTheirPosition) {
  auto& progress = form.add<ProgressBar>("progress");
  auto& meter = form.add<LedBar>("meter");
  struct Case {
    int set, reads;
  };
  // The bounds themselves read back unchanged; -5 becomes 0 and 140 becomes 100.
  const Case cases[] = {{-5, 0}, {0, 0}, {72, 72}, {100, 100}, {140, 100}};
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.set);
    progress.setPercent(tc.set);
    meter.setPosition(tc.set);
    EXPECT_EQ(progress.percent(), tc.reads);
    EXPECT_EQ(meter.position(), tc.reads);
  }
}

}  // namespace
}  // namespace z9k
