/*
 * Reads pixels back from the drawn graphs to check the grid, the red sum line, the handles and
 * their labels. Fixture tests set band or crossover codes, or place handles directly, and update
 * one band, which redraws its channel's graph from the stored response rows, the enable mask and
 * the handle positions. Probed columns are chosen so that handles don't cover the colour being
 * looked for. The last two tests leave the fixture aside and give the sum line values that have no
 * finite row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/ui/filters/filters_fixture.h"
#include "ui/filters/band_handles.h"
#include "ui/filters/sum_line.h"

namespace z9k {
namespace {

constexpr Color kBright = rgb(0, 255, 0);
constexpr Color kDim = rgb(0, 127, 0);
constexpr Color kRed = rgb(255, 0, 0);
// The rows that the 45 dB range covers on an equalizer graph 315 high. The tall view graph, 465
// high, has 465 - 38 = 427.
constexpr int kEqSpan = 315 - 38;

// Collects every row of the column in exactly this colour, so comparing with a one-element list
// also proves that no second line is there.
std::vector<int> rowsOf(const Bitmap& b, int x, Color c) {
  std::vector<int> rows;
  for (int y = 0; y < b.height(); ++y)
    if (b.pixel(x, y) == c) rows.push_back(y);
  return rows;
}

using EqGraphTest = test::FiltersFixture;

TEST_F(EqGraphTest, EveryGraphShowsGridLineAndHandlesAfterStart) {
  // 66 is 6 * 11, the first band of the last channel.
  EXPECT_EQ(display().currentBand, 66);
  const int gainRows[] = {47, 78, 108, 139, 169, 200, 230, 261};
  struct Column {
    int x;
    Color c;
  };
  const Column columns[] = {{122, kDim},    {302, kBright}, {380, kDim},
                            {560, kBright}, {819, kBright}, {897, kDim}};
  const int handleX[] = {120, 227, 304, 380, 485, 560};

  for (int ch = 0; ch < kChannels; ++ch) {  // the hidden In D, Out 7 and Out 8 too
    SCOPED_TRACE(ch);
    const Bitmap& g = eq(ch);
    ASSERT_EQ(g.width(), 948);
    ASSERT_EQ(g.height(), 315);
    for (Point p : {Point{2, 2}, Point{60, 60}, Point{945, 312}, Point{40, 17}, Point{943, 291}})
      EXPECT_EQ(g.pixel(p.x, p.y), colors::kBlack) << p.x << "," << p.y;
    for (Point p : {Point{41, 17}, Point{942, 17}, Point{942, 291}, Point{41, 291}, Point{500, 17},
                    Point{41, 150}, Point{942, 150}, Point{500, 291}})
      EXPECT_EQ(g.pixel(p.x, p.y), kBright) << p.x << "," << p.y;
    // On row 108 the red line hides the grid from column 42 to 940, so the dim colour is looked
    // for at 941, the last column inside the frame.
    for (int y : gainRows) EXPECT_EQ(g.pixel(y == 108 ? 941 : 50, y), kDim) << y;
    for (const Column& c : columns) EXPECT_EQ(g.pixel(c.x, 250), c.c) << c.x;

    // The flat red line on the 0 dB row, under the handles; its last LineTo
    // leaves the end pixel to the grid.
    for (int x = 42; x <= 940; ++x) {
      bool underHandle = false;
      // A handle is a square of 8 by 8 pixels reaching from 4 before its point to 3 after it,
      // hence the half-open range.
      for (int hx : handleX) underHandle |= x >= hx - 4 && x < hx + 4;
      if (!underHandle) {
        ASSERT_EQ(g.pixel(x, 108), kRed) << x;
      }
    }
    EXPECT_EQ(rowsOf(g, 700, kRed), std::vector<int>{108});

    for (int k = 0; k < 6; ++k) {
      // The first band of each channel stands on row 108, where an update puts 0 dB. The other
      // five still have their starting row, 109.
      const Point h = k == 0 ? Point{120, 108} : Point{handleX[k], 109};
      EXPECT_EQ(display().bandHandles[std::size_t(6 * ch + k)], h);
      for (int y = h.y - 4; y < h.y + 4; ++y)
        for (int x = h.x - 4; x < h.x + 4; ++x) ASSERT_EQ(g.pixel(x, y), kBandColors[k]) << k;
      EXPECT_NE(g.pixel(h.x + 4, h.y + 4), kBandColors[k]) << k;
    }
  }
}

TEST_F(EqGraphTest, TheViewGraphStartsAsTheBareTallGrid) {
  const Bitmap& grid = graphs().viewGrid().bitmap;
  ASSERT_EQ(view().width(), 948);
  ASSERT_EQ(view().height(), 465);
  EXPECT_TRUE(std::equal(view().data(), view().data() + 948 * 465, grid.data()));
  // The tall grid spreads the same gain lines further apart. Its frame ends at row 441, 24 above
  // the bottom edge, just as 291 is on a graph 315 high.
  for (int y : {64, 111, 158, 205, 253, 300, 347, 394}) EXPECT_EQ(grid.pixel(50, y), kDim) << y;
  for (Point p : {Point{41, 17}, Point{942, 441}, Point{560, 300}, Point{819, 300}})
    EXPECT_EQ(grid.pixel(p.x, p.y), kBright) << p.x << "," << p.y;
  EXPECT_EQ(grid.pixel(943, 441), colors::kBlack);
  EXPECT_EQ(graphs().viewGrid().gridX, graphs().eqGrid().gridX);
}

TEST_F(EqGraphTest, ALabelGoesAboveItsHandleUpToRow116AndBelowAfter) {
  struct Case {
    int band;
    Point handle;
    int labelTop;
  };
  // Row 116 puts the label 18 rows up, at 98; row 117 puts it 4 rows down, at 121.
  const Case cases[] = {{1, {700, 116}, 98}, {2, {780, 117}, 121}};
  for (const Case& c : cases) display().bandHandles[std::size_t(c.band)] = c.handle;
  // Updating band 0 redraws the whole channel but moves no handle except its own, so the two
  // positions set by hand survive.
  update(0);

  for (const Case& c : cases) {
    // The expected label is drawn with the same text routine on an empty bitmap, and only white
    // pixels are compared, so the grid and line behind the real label don't matter.
    Bitmap expected(948, 315, colors::kBlack);
    Canvas text(expected);
    text.brush.style = BrushStyle::Clear;
    text.font.color = colors::kWhite;
    text.textOut(c.handle.x - 2, c.labelTop, std::to_string(c.band + 1));
    int ink = 0;
    for (int y = 60; y < 160; ++y)
      for (int x = c.handle.x - 20; x < c.handle.x + 20; ++x) {
        const bool white = expected.pixel(x, y) == colors::kWhite;
        ink += white;
        ASSERT_EQ(eq(0).pixel(x, y) == colors::kWhite, white) << c.band << " at " << x << "," << y;
      }
    // Without this, a label that drew nothing in either picture would pass.
    EXPECT_GT(ink, 5) << c.band;
  }
}

TEST_F(EqGraphTest, TheLineSumsEnabledBandsAndAlwaysTheCrossovers) {
  setCrossover(0, 147, 0);        // Out 1 high-pass at 1 kHz
  setBand(24, 147, 12.0, 0, 42);  // Out 1 band 1, half an octave wide
  const double band = bandAt(24, 561), highpass = crossoverAt(0, 561);
  // The sum is about 12 - 3 = 9 dB, near row 53, clear of the handles that also cover this column
  // around rows 34 and 109.
  EXPECT_EQ(rowsOf(eq(4), 561, kRed), std::vector<int>{sumRow(band + highpass, kEqSpan)});

  // Bit 0 is the channel's first band: 63 - 1 = 62. The mask is written directly, so the graph
  // changes only with the update that follows.
  settings().bandEnableMask[4] = 62;  // band 1 bypassed
  update(24);
  EXPECT_EQ(rowsOf(eq(4), 561, kRed), std::vector<int>{sumRow(highpass, kEqSpan)});
  EXPECT_EQ(bandAt(24, 561), band);  // still computed

  setBand(6, 147, 12.0);  // In B, all bands bypassed: flat
  settings().bandEnableMask[1] = 0;
  update(6);
  for (int x : {600, 700, 900}) EXPECT_EQ(rowsOf(eq(1), x, kRed), std::vector<int>{108}) << x;
}

TEST_F(EqGraphTest, AnUnknownTypeLeavesTheGraphWithoutItsLine) {
  setBand(8, 100, 6.0);
  const ResponseRow row = graphs().rows().bandCurves[8];
  // Type 5 is one past the last known type. Frequency and gain change as well, so an unchanged row
  // shows that nothing was recomputed.
  setBand(8, 147, 9.0, 5);
  for (int x : {600, 700, 900}) EXPECT_TRUE(rowsOf(eq(1), x, kRed).empty()) << x;
  EXPECT_EQ(graphs().rows().bandCurves[8], row);
  EXPECT_EQ(display().bandHandles[8], (Point{561, 52}));  // the handle still moves
  EXPECT_EQ(eq(1).pixel(561, 52), kBandColors[2]);

  settings().eqBandType[8] = 0;
  update(8);
  EXPECT_EQ(rowsOf(eq(1), 700, kRed), std::vector<int>{108});
}

TEST_F(EqGraphTest, ACurrentBandOutsideTheBandsDrawsAndWritesNothing) {
  setBand(0, 147, 6.0);
  std::vector<Bitmap> before;
  for (int ch = 0; ch < kChannels; ++ch) before.push_back(eq(ch));
  const auto handles = display().bandHandles;
  // Valid bands are 0 to 71, so -1 and 72 are the nearest values outside.
  for (int b : {-1, 72, 1000}) {
    display().currentBand = b;
    graphs().updateBandCurve(0);
    graphs().computePeakingCurve();
    graphs().computeLowShelfCurve();
  }
  EXPECT_EQ(display().bandHandles, handles);
  for (int ch = 0; ch < kChannels; ++ch)
    EXPECT_TRUE(std::equal(before[std::size_t(ch)].data(),
                           before[std::size_t(ch)].data() + 948 * 315, eq(ch).data()))
        << ch;
}

TEST(SumLine, AnyDbValueGivesARowFarOffTheGraphButInRange) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double dB;
    bool below;
  };
  // NaN fails every ordered comparison, so it needs a defined side; it goes below, with the zero
  // magnitudes.
  const Case cases[] = {
      {-inf, true}, {std::nan(""), true}, {-1e300, true}, {inf, false}, {1e300, false}};
  for (const Case& c : cases) {
    const int y = sumRow(c.dB, kEqSpan);
    if (c.below) {
      EXPECT_GT(y, 100000) << c.dB;
      // Staying within half the int range keeps the difference between two such rows from
      // overflowing when a line is drawn between them.
      EXPECT_LT(y, std::numeric_limits<int>::max() / 2) << c.dB;
    } else {
      EXPECT_LT(y, -100000) << c.dB;
      EXPECT_GT(y, std::numeric_limits<int>::min() / 2) << c.dB;
    }
  }
  EXPECT_EQ(sumRow(0.0, kEqSpan), 108);
  EXPECT_EQ(sumRow(-30.0, 427), 443);
}

TEST(SumLine, ANotchWithNoValueStillRunsOffTheImageAndBack) {
  // With a span of 30 rows, 0 dB falls at 16 + 30 * 15 / 45 = 26. The line runs from column 42 to
  // width - 7, here 93, as it ends at 941 on a graph 948 wide.
  Bitmap b(100, 60, colors::kBlack);
  Canvas c(b);
  c.pen.color = kRed;
  // 0 dB at row 26 on this small graph; column 60 has a zero magnitude.
  drawSumLine(c, 100, 30,
              [](int x) { return x == 60 ? -std::numeric_limits<double>::infinity() : 0.0; });
  EXPECT_EQ(b.pixel(42, 26), kRed);
  EXPECT_EQ(b.pixel(59, 59), kRed);  // down to the bottom edge on the way out
  EXPECT_EQ(b.pixel(61, 59), kRed);  // and back up
  EXPECT_EQ(b.pixel(61, 26), kRed);  // no column skipped after it
  EXPECT_EQ(b.pixel(92, 26), kRed);
  EXPECT_EQ(b.pixel(93, 26), colors::kBlack);  // the last LineTo's end
}

}  // namespace
}  // namespace z9k
