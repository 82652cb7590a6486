#include "ui/filters/view_page.h"

#include <gtest/gtest.h>

#include "tests/ui/filters/filters_fixture.h"
#include "ui/filters/sum_line.h"

namespace z9k {
namespace {

constexpr int kShown[] = {0, 1, 2, 4, 5, 6, 7, 8, 9};
constexpr int kHidden[] = {3, 10, 11};

struct ViewPageTest : test::FiltersFixture {
  PageControl& pages() { return shell().pageControl; }
  CheckBox& box(int ch) { return *graphs().viewBoxes()[std::size_t(ch)]; }

  // Each channel flat at a level of its own: band 1 at -2 (ch + 1) dB.
  void separateChannels() {
    for (int ch = 0; ch < kChannels; ++ch)
      graphs().rows().bandCurves[std::size_t(6 * ch)].fill(-2.0 * (ch + 1));
  }
  int rowOf(int ch) { return sumRow(-2.0 * (ch + 1), kViewSpan); }

  // A 2-pixel pen paints the row of the line and the one above it.
  void expectLine(int ch, int x) {
    const int y = rowOf(ch);
    EXPECT_EQ(view().pixel(x, y), viewCurveColor(ch)) << ch;
    EXPECT_EQ(view().pixel(x, y - 1), viewCurveColor(ch)) << ch;
    EXPECT_NE(view().pixel(x, y + 1), viewCurveColor(ch)) << ch;
    EXPECT_NE(view().pixel(x, y - 2), viewCurveColor(ch)) << ch;
  }
  void expectNoLine(int ch, int x) {
    for (int y : {rowOf(ch), rowOf(ch) - 1})
      EXPECT_EQ(view().pixel(x, y), graphs().viewGrid().bitmap.pixel(x, y)) << ch;
  }
};

TEST_F(ViewPageTest, TheShownChannelsStartChecked) {
  for (int ch : kShown) EXPECT_TRUE(box(ch).checked() && box(ch).visible()) << ch;
  for (int ch : kHidden) EXPECT_FALSE(box(ch).checked() || box(ch).visible()) << ch;
  EXPECT_EQ(box(7).font().color,
            colors::kWhite);  // Out 4's caption on its dark blue
  EXPECT_EQ(box(0).color(), rgb(210, 97, 65));
  EXPECT_EQ(viewCurveColor(0), rgb(201, 97, 65));
}

TEST_F(ViewPageTest, OpeningThePageDrawsEveryCheckedChannelInItsColour) {
  separateChannels();
  pages().userSelectTab(shell().viewPage);
  for (int ch : kShown) {
    expectLine(ch, 300);
    expectLine(ch, 940);
  }
  for (int ch : kHidden) expectNoLine(ch, 300);
}

TEST_F(ViewPageTest, AFlatChannelIsAStraightLineOnTheZeroRow) {
  pages().userSelectTab(shell().viewPage);
  const Color last = viewCurveColor(9);  // Out 6, drawn over the others
  for (int x = 42; x <= 940; ++x) {
    ASSERT_EQ(view().pixel(x, 158), last) << x;
    ASSERT_EQ(view().pixel(x, 157), last) << x;
  }
  EXPECT_NE(view().pixel(300, 159), last);
  EXPECT_NE(view().pixel(941, 158), last);
}

TEST_F(ViewPageTest, UntickingABoxRedrawsWithoutItsChannel) {
  separateChannels();
  pages().userSelectTab(shell().viewPage);
  box(1).userClick();
  EXPECT_FALSE(box(1).checked());
  expectNoLine(1, 300);
  expectLine(0, 300);
  expectLine(2, 300);

  for (int ch : kShown) box(ch).setChecked(false);
  EXPECT_TRUE(
      std::equal(view().data(), view().data() + 948 * 465, graphs().viewGrid().bitmap.data()));
}

TEST_F(ViewPageTest, OnlyTheViewPageRedrawsOnAPageChangeButABoxAlways) {
  separateChannels();
  pages().userSelectTab(shell().channelPage(0));  // "In A"
  graphs().pageChanged();                         // as a program refresh calls it
  expectNoLine(0, 300);

  box(2).setChecked(false);  // a box redraws whatever page is active
  expectLine(0, 300);
  expectNoLine(2, 300);
}

TEST_F(ViewPageTest, BypassedBandsStillShapeTheView) {
  setBand(24, 147, 12.0, 0, 42);  // Out 1 band 1, then bypassed
  settings().bandEnableMask[4] = 62;
  update(24);
  setCrossover(1, 147, 0);  // and its low-pass
  for (int ch : kShown)
    if (ch != 4) box(ch).setChecked(false);
  const int y = sumRow(bandAt(24, 561) + crossoverAt(1, 561), kViewSpan);
  EXPECT_LT(y, 100);  // well above the 0 dB row
  EXPECT_EQ(view().pixel(561, y), viewCurveColor(4));
}

}  // namespace
}  // namespace z9k
