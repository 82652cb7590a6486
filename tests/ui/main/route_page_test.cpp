#include <gtest/gtest.h>

#include "tests/ui/main/pages_fixture.h"

namespace z9k {
namespace {

constexpr Color kGround = rgb(250, 250, 250);
constexpr Color kLine = rgb(192, 192, 192);
constexpr Color kFill = rgb(100, 100, 100);
constexpr int kBus[3] = {296, 332, 368};

struct RoutePageTest : test::PagesFixture {
  void SetUp() override {
    PagesFixture::SetUp();
    window->showPage(shell().routePage);
  }
  RoutePage& route() { return pages().route; }
  const Bitmap& diagram() { return route().diagram().bitmap(); }
  // The buses a row's squares stand on, as bits.
  unsigned squaresOn(int y) {
    unsigned bits = 0;
    for (int b = 0; b < 3; ++b) {
      if (diagram().pixel(kBus[b], y) == kFill) bits |= 1u << b;
    }
    return bits;
  }
};

TEST_F(RoutePageTest, AfterStartEveryShownOutputHangsOnBusA) {
  EXPECT_EQ(settings().routeSource, (std::array<int, 8>{0, 0, 0, 0, 0, 0, 3, 3}));
  for (int y : {40, 96, 153, 210, 267, 324}) {
    EXPECT_EQ(squaresOn(y), 1u) << y;
    EXPECT_EQ(diagram().pixel(310, y), kLine) << y;
  }
  EXPECT_EQ(route().routeList(6).text(), "D");
  EXPECT_FALSE(route().routeList(7).visible());
}

TEST_F(RoutePageTest, BAndCForOut1) {
  route().routeList(0).userSelect(4);
  EXPECT_EQ(route().routeList(0).text(), "B+C");
  EXPECT_EQ(settings().routeSource, (std::array<int, 8>{4, 0, 0, 0, 0, 0, 3, 3}));
  EXPECT_EQ(queue.take(), std::vector<std::string>{"route"});
  const Bitmap& d = diagram();
  EXPECT_EQ(squaresOn(40), 6u);
  // The line starts at bus B; left of it only the bus A line crosses the row.
  EXPECT_EQ(d.pixel(310, 40), kGround);
  EXPECT_EQ(d.pixel(296, 40), kLine);
  EXPECT_EQ(d.pixel(350, 40), kLine);
  EXPECT_EQ(d.pixel(439, 40), kLine);
  // Squares span x - 6 .. x + 5 with their outline in the line colour.
  EXPECT_EQ(d.pixel(326, 34), kLine);
  EXPECT_EQ(d.pixel(337, 45), kLine);
  EXPECT_EQ(d.pixel(327, 35), kFill);
  EXPECT_EQ(d.pixel(338, 46), kGround);
  EXPECT_EQ(d.pixel(338, 40), kLine);  // the connection line, right of the square
}

TEST_F(RoutePageTest, OffLeavesTheRowEmptyAndOthersAreRedrawn) {
  route().routeList(0).userSelect(4);
  route().routeList(1).userSelect(7);
  EXPECT_EQ(squaresOn(96), 0u);
  for (int x = 297; x < 440; ++x) {
    if (x != kBus[1] && x != kBus[2]) {
      EXPECT_EQ(diagram().pixel(x, 96), kGround) << x;
    }
  }
  EXPECT_EQ(diagram().pixel(600, 96), kLine);  // its stub stays
  EXPECT_EQ(squaresOn(40), 6u);                // Out 1 was drawn again
  EXPECT_EQ(settings().routeSource[1], 7);
}

TEST_F(RoutePageTest, Out3ConnectsOneRowAboveItsStub) {
  route().routeList(2).userSelect(6);  // ALL
  EXPECT_EQ(squaresOn(153), 7u);
  EXPECT_EQ(diagram().pixel(439, 153), kLine);
  EXPECT_EQ(diagram().pixel(440, 153), kGround);
  EXPECT_EQ(diagram().pixel(440, 154), kLine);
  EXPECT_EQ(diagram().pixel(439, 154), kGround);
}

TEST_F(RoutePageTest, TheHandlerReReadsEveryList) {
  route().routeList(7).setItemIndex(5);  // hidden; set from code without a handler
  EXPECT_EQ(settings().routeSource[7], 3);
  route().routeList(3).userSelect(2);
  EXPECT_EQ(settings().routeSource, (std::array<int, 8>{0, 0, 0, 2, 0, 0, 3, 5}));
  route().routeList(4).setItemIndex(-1);
  route().routeChanged();
  EXPECT_EQ(settings().routeSource[4], -1);
  EXPECT_EQ(squaresOn(267), 0u);
}

TEST_F(RoutePageTest, TheBackground) {
  const Bitmap b = buildRouteBitmap();
  EXPECT_EQ(b.width(), 873);
  EXPECT_EQ(b.height(), 473);
  // Input lines end at their own bus, junctions sit on them.
  EXPECT_EQ(b.pixel(0, 72), kLine);
  EXPECT_EQ(b.pixel(320, 185), kLine);
  EXPECT_EQ(b.pixel(340, 185), kGround);
  EXPECT_EQ(b.pixel(373, 299), kLine);  // the junction's right edge
  EXPECT_EQ(b.pixel(374, 299), kGround);
  // Buses run from row 10 to 455.
  EXPECT_EQ(b.pixel(332, 9), kGround);
  EXPECT_EQ(b.pixel(332, 10), kLine);
  EXPECT_EQ(b.pixel(332, 455), kLine);
  EXPECT_EQ(b.pixel(332, 456), kGround);
  // Stubs of Out 1..6 only, up to x 855.
  EXPECT_EQ(b.pixel(855, 324), kLine);
  EXPECT_EQ(b.pixel(856, 324), kGround);
  EXPECT_EQ(b.pixel(600, 381), kGround);
  EXPECT_EQ(b.pixel(0, 413), kGround);  // no line for In D
}

TEST_F(RoutePageTest, ListsAndButtonsAtTheirPlaces) {
  for (int o = 0; o < 6; ++o) {
    EXPECT_EQ(&route().routeList(o), &get<ComboBox>("routeLists[" + std::to_string(o) + "]"));
    EXPECT_EQ(route().routeList(o).items(),
              (std::vector<std::string>{"A", "B", "C", "A+B", "B+C", "A+C", "ALL", "OFF"}));
  }
  EXPECT_EQ(get<Button>("diagramCrossoverButtons[2]").top(), 144);
  EXPECT_EQ(get<Button>("diagramLimiterButtons[0]").top(), 29);
  EXPECT_EQ(get<Button>("diagramLimiterButtons[7]").top(), 428);
  EXPECT_EQ(get<Button>("diagramGainButtons[2]").caption(), "Gain");
  EXPECT_EQ(get<Button>("diagramGainButtons[2]").top(), 289);
  for (const char* hidden :
       {"diagramGainButtons[3]", "diagramEqButtons[3]", "diagramCrossoverButtons[6]",
        "diagramCrossoverButtons[7]", "diagramMuteButtons[7]"}) {
    EXPECT_FALSE(get<Button>(hidden).visible()) << hidden;
  }
  get<Button>("diagramMuteButtons[1]").userClick();
  EXPECT_EQ(shell().pageControl.activePage(), &shell().gainPage);
}

}  // namespace
}  // namespace z9k
