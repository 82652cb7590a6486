/*
 * Draws shapes and bitmaps on small canvases and compares the pixels with pictures written as rows
 * of characters. A Canvas draws into the Bitmap it was built on, styled sets its pen and brush,
 * and picture turns the pixels into text through kLegend. Boxes are left, top, right, bottom with
 * the last two exclusive, and coordinates up to the int limits must clip. The last test checks
 * that drawing raises the bitmap's revision.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "tests/platform/canvas/canvas_fixture.h"

namespace z9k {
namespace {

using test::picture;
using Rows = std::vector<std::string>;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
constexpr Color kPen = rgb(192, 192, 192), kFill = rgb(100, 100, 100);
// An untouched pixel of a new Bitmap is white and shows as '.'. Pen and fill differ so that
// outline and interior can be told apart.
const test::Legend kLegend = {{colors::kWhite, '.'}, {kPen, 'P'}, {kFill, 'f'}};

// Returns the same canvas so that a drawing call can be chained on. The brush keeps kFill even
// when the style is Clear, so a fill that ignored the style would show as 'f'.
Canvas& styled(Canvas& c, BrushStyle style) {
  c.pen.color = kPen;
  c.brush = {kFill, style};
  return c;
}

TEST(Rectangle, OutlinesInThePenAndFillsWithTheBrushExclusiveOfRightAndBottom) {
  struct Case {
    const char* name;
    int box[4];
    BrushStyle style;
    Rows expected;
  };
  // The box 1,1 to 6,5 covers columns 1 to 5 and rows 1 to 4. The outline lies on the outermost of
  // these pixels, which leaves 3 by 2 for the brush.
  const Rows frame = {".......", ".PPPPP.", ".PfffP.", ".PfffP.", ".PPPPP.", "......."};
  // A box one pixel wide is all outline, and one of zero width draws nothing. The box -3,3 to 9,12
  // has its outline on columns -3 and 8 and rows 3 and 11. Of these only row 3 lies in the 7 by 6
  // bitmap, so the rows below it show fill alone.
  const Case cases[] = {
      {"solid", {1, 1, 6, 5}, BrushStyle::Solid, frame},
      {"corners swapped", {6, 5, 1, 1}, BrushStyle::Solid, frame},
      {"clear",
       {1, 1, 6, 5},
       BrushStyle::Clear,
       {".......", ".PPPPP.", ".P...P.", ".P...P.", ".PPPPP.", "......."}},
      {"one column",
       {2, 1, 3, 4},
       BrushStyle::Solid,
       {".......", "..P....", "..P....", "..P....", ".......", "......."}},
      {"empty",
       {2, 1, 2, 4},
       BrushStyle::Solid,
       {".......", ".......", ".......", ".......", ".......", "......."}},
      {"over the edges",
       {-3, 3, 9, 12},
       BrushStyle::Solid,
       {".......", ".......", ".......", "PPPPPPP", "fffffff", "fffffff"}},
      {"far outside",
       {kMin, kMin, kMax, kMax},
       BrushStyle::Solid,
       {"fffffff", "fffffff", "fffffff", "fffffff", "fffffff", "fffffff"}},
  };
  for (const auto& c : cases) {
    Bitmap b(7, 6);
    Canvas canvas(b);
    styled(canvas, c.style).rectangle(c.box[0], c.box[1], c.box[2], c.box[3]);
    EXPECT_EQ(picture(b, kLegend), c.expected) << c.name;
  }
}

TEST(Rectangle, BandHandleIsAnEightPixelSquareBeforeItsCentre) {
  Bitmap b(16, 16);
  Canvas c(b);
  c.pen.color = c.brush.color = colors::kRed;
  const int x = 8, y = 7;
  c.rectangle(x - 4, y - 4, x + 4, y + 4);
  for (int py = 0; py < 16; ++py)
    for (int px = 0; px < 16; ++px) {
      // With x = 8 the box is 4 to 12 exclusive, so columns 4 to 11 are red: four before the
      // centre column, then the centre and three after it. With y = 7 the rows are 3 to 10.
      const bool in = px >= x - 4 && px <= x + 3 && py >= y - 4 && py <= y + 3;
      EXPECT_EQ(b.pixel(px, py), in ? colors::kRed : colors::kWhite) << px << "," << py;
    }
}

TEST(FillRect, FillsTheBoxWithASolidBrushOnly) {
  Bitmap b(5, 4);
  Canvas c(b);
  c.brush = {kFill, BrushStyle::Solid};
  c.fillRect(1, 1, 4, 3);
  EXPECT_EQ(picture(b, kLegend), (Rows{".....", ".fff.", ".fff.", "....."}));
  // This brush has another colour and the box covers the whole bitmap, so a single pixel drawn
  // with it would change the picture.
  c.brush = {kPen, BrushStyle::Clear};
  c.fillRect(0, 0, 5, 4);
  EXPECT_EQ(picture(b, kLegend), (Rows{".....", ".fff.", ".fff.", "....."}));
}

TEST(Ellipse, RouteJunctionIsATwelvePixelDisc) {
  Bitmap b(14, 14);
  Canvas c(b);
  styled(c, BrushStyle::Solid).ellipse(1, 1, 13, 13);
  EXPECT_EQ(picture(b, kLegend), (Rows{
                                     "..............",
                                     ".....PPPP.....",
                                     "...PPffffPP...",
                                     "..PffffffffP..",
                                     "..PffffffffP..",
                                     ".PffffffffffP.",
                                     ".PffffffffffP.",
                                     ".PffffffffffP.",
                                     ".PffffffffffP.",
                                     "..PffffffffP..",
                                     "..PffffffffP..",
                                     "...PPffffPP...",
                                     ".....PPPP.....",
                                     "..............",
                                 }));
}

// The disc fills every row of its box and no pixel beyond, touches the left and
// right sides, is symmetric both ways, and every row is one unbroken run.
TEST(Ellipse, StaysWithinItsBoxExclusiveOfRightAndBottom) {
  // The sizes are 12 by 12, 5 by 3, a single pixel, 3 by 9, and 12 by 11 with its corners swapped.
  const int boxes[][4] = {{2, 2, 14, 14}, {1, 3, 6, 6}, {4, 1, 5, 2}, {0, 0, 3, 9}, {15, 12, 3, 1}};
  for (const auto& box : boxes) {
    Bitmap b(16, 14);
    Canvas c(b);
    // One colour for pen and brush makes a filled row a plain run of 'P', which the search for
    // gaps below relies on.
    c.pen.color = c.brush.color = kPen;
    c.ellipse(box[0], box[1], box[2], box[3]);
    // Turns the box into inclusive limits whatever the order of its corners: 15,12,3,1 gives l =
    // 3, r = 14, t = 1 and bottom = 11.
    const int l = std::min(box[0], box[2]), r = std::max(box[0], box[2]) - 1;
    const int t = std::min(box[1], box[3]), bottom = std::max(box[1], box[3]) - 1;
    const auto rows = picture(b, kLegend);
    bool touchesLeft = false, touchesRight = false;
    for (int y = 0; y < b.height(); ++y) {
      const auto first = rows[y].find('P'), last = rows[y].rfind('P');
      if (y < t || y > bottom) {
        EXPECT_EQ(first, std::string::npos) << y;
        continue;
      }
      // An ASSERT, because the checks below do arithmetic with first and last and need real
      // positions.
      ASSERT_NE(first, std::string::npos) << y;
      EXPECT_GE(int(first), l);
      EXPECT_LE(int(last), r);
      EXPECT_EQ(rows[y].substr(first, last - first + 1).find('.'), std::string::npos) << y;
      EXPECT_EQ(int(first) - l, r - int(last)) << "row " << y << " not centred";
      // t + bottom - y is the mirrored row: in a box with t = 2 and bottom = 13, row 3 pairs with
      // row 12.
      EXPECT_EQ(rows[y], rows[t + bottom - y]) << "rows " << y << " and " << t + bottom - y;
      touchesLeft |= int(first) == l;
      touchesRight |= int(last) == r;
    }
    EXPECT_TRUE(touchesLeft && touchesRight);
  }
}

TEST(Ellipse, OutlinesInThePenAndFillsOnlyWithASolidBrush) {
  for (BrushStyle style : {BrushStyle::Solid, BrushStyle::Clear}) {
    Bitmap b(9, 9);
    Canvas c(b);
    styled(c, style).ellipse(0, 0, 9, 9);
    EXPECT_EQ(b.pixel(4, 0), kPen);
    EXPECT_EQ(b.pixel(0, 4), kPen);
    EXPECT_EQ(b.pixel(0, 0), colors::kWhite);
    EXPECT_EQ(b.pixel(4, 4), style == BrushStyle::Solid ? kFill : colors::kWhite);
  }
}

TEST(Ellipse, ClipsLikeALargerBitmap) {
  Bitmap big(40, 40), small(10, 10);
  Canvas cb(big), cs(small);
  styled(cb, BrushStyle::Solid).ellipse(5, 8, 33, 25);
  // The same ellipse moved by -20,-12, so the small bitmap must equal the 10 by 10 window cut from
  // the big one at 20,12.
  styled(cs, BrushStyle::Solid).ellipse(5 - 20, 8 - 12, 33 - 20, 25 - 12);
  EXPECT_EQ(picture(small, kLegend), picture(test::window(big, 20, 12, 10, 10), kLegend));
  // The width of this box, kMax - kMin, is about twice what an int can hold.
  styled(cs, BrushStyle::Solid).ellipse(kMin, kMin, kMax, kMax);  // must not overflow
  EXPECT_EQ(small.pixel(5, 5), kFill);
}

TEST(Draw, CopiesOpaquelyAndClipsToTheTarget) {
  // White and black in the source are copied like any colour: no transparency.
  Bitmap src(3, 2);
  const Color colours[2][3] = {{colors::kWhite, kPen, colors::kBlack},
                               {kFill, colors::kRed, colors::kWhite}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) src.setPixel(x, y, colours[y][x]);
  // Differs from every source colour, so a copied white pixel cannot be mistaken for an untouched
  // one.
  const Color ground = rgb(0, 0, 255);
  // At 1,1 the source fits whole. At -2,-1 just its pixel 2,1 lands, on 0,0. At 3,2 two pixels of
  // its top row remain, and the other offsets miss the target.
  const int offsets[][2] = {{1, 1}, {-2, -1}, {3, 2}, {-3, 0}, {kMax, kMax}, {kMin, kMin}, {5, -1}};
  for (const auto& o : offsets) {
    Bitmap b(5, 3, ground);
    Canvas(b).draw(o[0], o[1], src);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 5; ++x) {
        // Widened before subtracting, because 0 - kMin is 2147483648, one more than an int can
        // hold.
        const long long sx = (long long)x - o[0], sy = (long long)y - o[1];
        const bool from = sx >= 0 && sx < 3 && sy >= 0 && sy < 2;
        EXPECT_EQ(b.pixel(x, y), from ? colours[sy][sx] : ground)
            << "offset " << o[0] << "," << o[1] << " at " << x << "," << y;
      }
  }
}

TEST(Draw, OntoItselfCopiesTheOldPixels) {
  Bitmap b(4, 1);
  for (int x = 0; x < 4; ++x) b.setPixel(x, 0, rgb(x, 0, 0));
  // Copying in place from left to right would smear pixel 0 along the row and give 0,0,0,0. The
  // row must become 0,0,1,2, where column 0 keeps its value because the shifted source does not
  // cover it.
  Canvas(b).draw(1, 0, b);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(b.pixel(x, 0), rgb(x == 0 ? 0 : x - 1, 0, 0)) << x;
}

// A view repaints when the revision moves, so every drawing operation must move it.
TEST(Canvas, EveryDrawingTellsTheView) {
  const Bitmap src(2, 2);
  const std::function<void(Canvas&)> ops[] = {
      [](Canvas& c) { c.lineTo(3, 3); },        [](Canvas& c) { c.rectangle(0, 0, 3, 3); },
      [](Canvas& c) { c.ellipse(0, 0, 3, 3); }, [](Canvas& c) { c.fillRect(0, 0, 3, 3); },
      [&](Canvas& c) { c.draw(1, 1, src); },
  };
  for (const auto& op : ops) {
    Bitmap b(4, 4);
    Canvas c(b);
    // Read after the canvas is built, so the revision has to rise through the drawing call itself.
    const auto before = b.revision();
    op(c);
    EXPECT_GT(b.revision(), before);
  }
}

}  // namespace
}  // namespace z9k
