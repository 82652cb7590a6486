/*
 * Checks which pixels a line sets, first through Canvas on small bitmaps and then through
 * walkLine, which hands each pixel to a callback. Short segments are compared with pictures and
 * with the ideal line. Long ones test clipping, which may skip the hidden part of a walk but must
 * leave the visible pixels as the full walk would set them. Throughout, the start point is drawn
 * and the end point is not.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/line_walk.h"
#include "tests/platform/canvas/canvas_fixture.h"

namespace z9k {
namespace {

using test::picture;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
const test::Legend kInk = {{colors::kWhite, '.'}, {colors::kBlack, '#'}};

// Draws one segment on a fresh bitmap. The pictures count on a new bitmap being white and the
// default pen black, as other colours would show as '?'.
std::vector<std::string> line(int w, int h, int x0, int y0, int x1, int y1, int penWidth = 1) {
  Bitmap b(w, h);
  Canvas c(b);
  c.pen.width = penWidth;
  c.moveTo(x0, y0);
  c.lineTo(x1, y1);
  return picture(b, kInk);
}

// One row of a case table: the segment and the picture expected on a bitmap 6 wide and 4 high.
struct LineCase {
  const char* name;
  int x0, y0, x1, y1;
  std::vector<std::string> expected;
};

TEST(LineTo, LeavesTheEndPointUndrawn) {
  const LineCase cases[] = {
      {"right", 1, 2, 5, 2, {"......", "......", ".####.", "......"}},
      {"left", 5, 1, 1, 1, {"......", "..####", "......", "......"}},
      {"down", 2, 0, 2, 3, {"..#...", "..#...", "..#...", "......"}},
      {"up", 4, 3, 4, 0, {"......", "....#.", "....#.", "....#."}},
      {"diagonal", 0, 0, 4, 4, {"#.....", ".#....", "..#...", "...#.."}},
      {"anti-diagonal", 5, 0, 1, 4, {".....#", "....#.", "...#..", "..#..."}},
      {"zero length", 3, 2, 3, 2, {"......", "......", "......", "......"}},
  };
  for (const auto& c : cases) EXPECT_EQ(line(6, 4, c.x0, c.y0, c.x1, c.y1), c.expected) << c.name;
}

TEST(LineTo, FollowsTheIdealLineOnePixelPerMajorStep) {
  const int segments[][4] = {{0, 0, 9, 4}, {9, 1, 0, 6}, {2, 9, 5, 0}, {7, 0, 1, 9}, {0, 8, 9, 7}};
  for (const auto& s : segments) {
    const auto rows = line(10, 10, s[0], s[1], s[2], s[3]);
    const int dx = s[2] - s[0], dy = s[3] - s[1];
    // One pixel for each step along the longer axis, the end point left out: (0,0) to (9,4) gives
    // 9.
    const int steps = std::max(std::abs(dx), std::abs(dy));
    int count = 0;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) {
        if (rows[y][x] != '#') continue;
        ++count;
        // Within half a pixel of the ideal line, measured along the shorter axis.
        const double off = std::abs(dx) >= std::abs(dy) ? y - (s[1] + double(dy) * (x - s[0]) / dx)
                                                        : x - (s[0] + double(dx) * (y - s[1]) / dy);
        EXPECT_LE(std::abs(off), 0.5) << x << "," << y;
      }
    // The segments lie wholly inside the bitmap, so nothing is clipped and the count must be
    // exact.
    EXPECT_EQ(count, steps);
    EXPECT_EQ(rows[s[1]][s[0]], '#');
    EXPECT_EQ(rows[s[3]][s[2]], '.');
  }
}

TEST(LineTo, MovesTheCurrentPointSoAPolylineClosesExactly) {
  Bitmap b(6, 5);
  Canvas c(b);
  c.moveTo(1, 1);
  // Each side leaves out its end point and the next one starts there, so corners have no gaps. The
  // last side stops short of (1,1), which the first has already drawn.
  for (Point p : {Point{4, 1}, Point{4, 3}, Point{1, 3}, Point{1, 1}}) {
    c.lineTo(p.x, p.y);
  }
  EXPECT_EQ(picture(b, kInk), (std::vector<std::string>{
                                  "......",
                                  ".####.",
                                  ".#..#.",
                                  ".####.",
                                  "......",
                              }));
}

TEST(LineTo, WidePenDrawsTwoPixelsAcross) {
  // The second pixel lies above and to the left: walking x = 1 to 4 on row 2 fills columns 0 to 4
  // of rows 1 and 2.
  EXPECT_EQ(line(6, 4, 1, 2, 5, 2, 2), (std::vector<std::string>{
                                           "......",
                                           "#####.",
                                           "#####.",
                                           "......",
                                       }));
  // A vertical line just beyond the right edge still shows its inner half.
  EXPECT_EQ(line(3, 3, 3, 0, 3, 3, 2), (std::vector<std::string>{"..#", "..#", "..#"}));
}

// Far-away and extreme segments: only the visible part is walked, with the
// pixels the whole walk would give.
TEST(LineTo, ClipsSegmentsFromFarOutside) {
  // From kMin to kMax the extent is 2^32 - 1, which does not fit an int. In the far corner case x
  // + y stays at -1, so no pixel has both coordinates at 0 or above.
  const LineCase cases[] = {
      {"from far left", -1000000, 2, 3, 2, {"......", "......", "###...", "......"}},
      {"diagonal from far", -1000000, -1000000, 3, 3, {"#.....", ".#....", "..#...", "......"}},
      {"across the int range", kMin, kMin, kMax, kMax, {"#.....", ".#....", "..#...", "...#.."}},
      {"shallow through", -1000000, 0, 1000000, 2, {"......", "######", "......", "......"}},
      {"steep from below", 2, kMax, 2, 1, {"......", "......", "..#...", "..#..."}},
      {"wholly outside", -50, -7, 90, -1, {"......", "......", "......", "......"}},
      {"from the far corner", kMax, kMin, kMin, kMax, {"......", "......", "......", "......"}},
  };
  for (const auto& c : cases) EXPECT_EQ(line(6, 4, c.x0, c.y0, c.x1, c.y1), c.expected) << c.name;
}

// The same segment on a large bitmap and on a small window into it: the window
// must show exactly what the large one shows there, for either pen width.
TEST(LineTo, ClippingNeverChangesTheWalk) {
  // The window covers columns 70 to 92 and rows 50 to 66 of the large bitmap.
  constexpr int kOx = 70, kOy = 50, kW = 23, kH = 17;
  const int segments[][4] = {
      {0, 0, 199, 149},  {199, 0, 0, 149},  {10, 140, 190, 20}, {75, 0, 95, 149},
      {0, 61, 199, 58},  {80, 55, 150, 10}, {3, 70, 85, 60},    {88, 149, 72, 0},
      {60, 45, 100, 75}, {93, 66, 71, 51},  {0, 149, 199, 148}, {76, 0, 77, 149},
  };
  for (int penWidth : {1, 2}) {
    for (const auto& s : segments) {
      Bitmap big(200, 150), small(kW, kH);
      Canvas cb(big), cs(small);
      cb.pen.width = cs.pen.width = penWidth;
      cb.moveTo(s[0], s[1]);
      cb.lineTo(s[2], s[3]);
      // The same segment moved by the window's origin: (0,61) to (199,58) becomes (-70,11) to
      // (129,8). Its visible part starts in mid-walk, so rounding begun afresh at the edge could
      // shift a step by a pixel.
      cs.moveTo(s[0] - kOx, s[1] - kOy);
      cs.lineTo(s[2] - kOx, s[3] - kOy);
      EXPECT_EQ(picture(small, kInk), picture(test::window(big, kOx, kOy, kW, kH), kInk))
          << s[0] << "," << s[1] << " -> " << s[2] << "," << s[3] << " width " << penWidth;
    }
  }
}

// The walk itself visits only pixels in its box, and exactly those of the whole
// walk that lie there, so a segment from far away costs only what shows.
TEST(LineWalk, VisitsOnlyTheBoxAndAllOfTheWalkThere) {
  // Both edges belong to the box, which makes it 11 pixels wide and 6 high. The level segments at
  // y = 1 and y = 8 pass just outside it and must give no pixels.
  const PixelBox box{-1, 2, 9, 7};
  const PixelBox all{kMin, kMin, kMax, kMax};
  const int segments[][4] = {
      {-40, -30, 30, 25}, {30, 25, -40, -30}, {-3, 20, 12, -11}, {4, -50, 5, 60},
      {-60, 4, 60, 5},    {-60, 1, 60, 1},    {-60, 8, 60, 8},   {3, -20, 3, 1},
      {0, 0, 8, 6},       {-25, 40, 40, -25}, {9, 7, -1, 2},     {-1, 7, 9, 2},
  };
  using Pixels = std::vector<std::pair<int, int>>;
  auto inBox = [&](int x, int y) {
    return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
  };
  for (const auto& s : segments) {
    Pixels clipped, whole;
    walkLine(s[0], s[1], s[2], s[3], box, [&](int x, int y) { clipped.emplace_back(x, y); });
    // The unbounded walk is filtered by hand to give the reference.
    walkLine(s[0], s[1], s[2], s[3], all, [&](int x, int y) {
      if (inBox(x, y)) whole.emplace_back(x, y);
    });
    // Comparing the lists checks order and repeats as well as the set of pixels, so clipping may
    // not reverse a walk.
    EXPECT_EQ(clipped, whole) << s[0] << "," << s[1] << " -> " << s[2] << "," << s[3];
  }
  int visits = 0;
  // A full walk of 2^32 - 1 steps would take too long as a reference, so only the bounds are
  // checked. Near the origin this line runs along y = x - 1 and crosses the box from (3,2) to
  // (8,7).
  walkLine(kMin, kMin + 3, kMax, kMax - 5, box, [&](int x, int y) {
    ++visits;
    EXPECT_TRUE(inBox(x, y)) << x << "," << y;
  });
  // Without a visit the check inside the callback would never have run.
  EXPECT_GT(visits, 0);
}

}  // namespace
}  // namespace z9k
