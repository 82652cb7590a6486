/*
 * Draws text and checks where the ink falls, how the brush fills the cell, how text is cut at the
 * edges, that strings are read as UTF-8 and how font sizes become pixels. labelStyle gives ink and
 * cell colours that differ from the ground, and inkBox finds the bounds of the ink. GuiApp is
 * registered before main, so the application exists while the tests run.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <limits>
#include <memory>

#include "platform/canvas/canvas.h"

namespace z9k {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
constexpr Color kGround = rgb(0, 90, 0), kInk = rgb(255, 255, 0), kCell = colors::kBlack;

// Fonts need a QGuiApplication, as in the program.
class GuiApp : public ::testing::Environment {
 public:
  void SetUp() override { app_ = std::make_unique<QGuiApplication>(argc_, argv_); }
  void TearDown() override { app_.reset(); }

 private:
  // QGuiApplication keeps a reference to argc and needs argc and argv for as long as it lives.
  // They are therefore members, declared before app_ so that they are destroyed after it.
  int argc_ = 1;
  char name_[12] = "canvas_test";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
};
// googletest takes ownership of the environment, so it must not be deleted here. The variable
// exists to make the registration run during static initialisation.
[[maybe_unused]] auto* const kGuiApp = ::testing::AddGlobalTestEnvironment(new GuiApp);

struct Box {
  // The start values are a reversed range, so the first ink pixel replaces all four through min
  // and max.
  int left = kMax, top = kMax, right = kMin, bottom = kMin;  // inclusive; empty when left > right
};

Box inkBox(const Bitmap& b) {
  Box box;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x)
      if (b.pixel(x, y) == kInk) {
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
      }
  return box;
}

Canvas& labelStyle(Canvas& c, BrushStyle style) {
  c.font.color = kInk;
  c.brush = {kCell, style};
  return c;
}

TEST(Text, LandsWithTheTopLeftOfItsCellAtThePoint) {
  for (const char* text : {"1", "+15dB", "-30dB", "Clip"}) {
    Bitmap b(80, 40, kGround);
    Canvas c(b);
    labelStyle(c, BrushStyle::Clear).textOut(10, 20, text);
    const Box ink = inkBox(b);
    // Needed because an empty box has left and top at kMax, which would satisfy the lower bounds
    // below.
    ASSERT_LE(ink.left, ink.right) << text << ": no ink";
    // Ink starts just inside the cell: below the top (internal leading) and right of x.
    EXPECT_GE(ink.top, 20) << text;
    EXPECT_LE(ink.top, 20 + 4) << text;
    EXPECT_GE(ink.left, 10) << text;
    EXPECT_LE(ink.left, 10 + 2) << text;
    EXPECT_LT(ink.right, 10 + c.textWidth(text)) << text;
    EXPECT_LT(ink.bottom, 20 + c.textHeight(text)) << text;
  }
}

TEST(Text, SolidBrushFillsTheCellAndClearLeavesTheGround) {
  for (BrushStyle style : {BrushStyle::Solid, BrushStyle::Clear}) {
    Bitmap b(60, 30, kGround);
    Canvas c(b);
    labelStyle(c, style).textOut(5, 6, "20Hz");
    const int w = c.textWidth("20Hz"), h = c.textHeight("20Hz");
    const Color background = style == BrushStyle::Solid ? kCell : kGround;
    int inked = 0;
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x) {
        const bool inCell = x >= 5 && x < 5 + w && y >= 6 && y < 6 + h;
        const Color p = b.pixel(x, y);
        if (!inCell) {
          EXPECT_EQ(p, kGround) << x << "," << y;
        } else if (p == kInk) {
          ++inked;
        } else {
          EXPECT_EQ(p, background) << x << "," << y;  // hard-edged glyphs, nothing blended
        }
      }
    // Without any ink the loop above would still pass, so some glyph pixels are required.
    EXPECT_GT(inked, 10);
  }
}

TEST(Text, IsCutAtTheBitmapEdgesWithoutError) {
  Bitmap b(30, 20, kGround);
  Canvas c(b);
  labelStyle(c, BrushStyle::Solid).textOut(5, -2, "1");  // a handle label near the top
  // The cell starts two rows above the bitmap, so row 0 shows its third row, still filled by the
  // brush.
  EXPECT_EQ(b.pixel(5, 0), kCell);
  const Box ink = inkBox(b);
  EXPECT_LE(ink.left, ink.right);
  EXPECT_GE(ink.top, 0);

  const Bitmap before = b;
  // Every position puts the text wholly outside: 30 is the first column past the right edge, and
  // at -200 the text ends before column 0.
  for (auto [x, y] : {std::pair{kMax, 0}, {kMin, 0}, {0, kMax}, {0, kMin}, {-200, 5}, {30, 5}})
    c.textOut(x, y, "-40dB");
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) ASSERT_EQ(b.pixel(x, y), before.pixel(x, y));
}

TEST(Text, ReadsUtf8) {
  Bitmap b(1, 1);
  Canvas c(b);
  // "\xC3\xBC" is one character; read as Latin-1 it would be the two glyphs of the
  // second text.
  EXPECT_EQ(c.textWidth("\xC3\xBC"), c.textWidth("u"));
  EXPECT_LT(c.textWidth("\xC3\xBC"), c.textWidth("\xC3\x83\xC2\xBC"));
}

TEST(Font, SizesInPointsCountAt96Dpi) {
  struct Case {
    int size, height, pixels;
  };
  // Points times 96 / 72, rounded to the nearest pixel: 8 gives 10.67 and so 11, 10 gives 13.33
  // and so 13. A nonzero pixelHeight takes precedence, so 8 points with height 13 is 13 pixels,
  // not 11.
  const Case cases[] = {{8, 0, 11}, {9, 0, 12}, {10, 0, 13}, {12, 0, 16}, {8, 13, 13}};
  for (const auto& k : cases) {
    Font f;
    f.pointSize = k.size;
    f.pixelHeight = k.height;
    EXPECT_EQ(f.pixelSize(), k.pixels) << k.size << "/" << k.height;
  }
}

}  // namespace
}  // namespace z9k
