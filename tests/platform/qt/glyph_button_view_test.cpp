#include <QAbstractButton>
#include <QImage>
#include <set>

#include "platform/qt/glyph_icons.h"
#include "tests/platform/qt/view_fixture.h"

namespace z9k {
namespace {

// A glyph with one pixel that tells it apart from the others.
Bitmap glyphMarked(Color mark) {
  Bitmap b(59, 21, rgb(0, 200, 0));
  b.setPixel(3, 4, mark);
  return b;
}

struct GlyphButtonViewTest : test::ViewTest {
  GlyphButton& mute = form.add<GlyphButton>("mute", {300, 10, 73, 26});
  void SetUp() override { show(); }

  QIcon shownIcon() { return widget<QAbstractButton>(mute).icon(); }
  QColor shownMark() { return shownIcon().pixmap(QSize(59, 21)).toImage().pixelColor(3, 4); }
};

// A fresh icon for pixels already shown would leave Qt one more cached copy
// of its images on every refresh and every redraw.
TEST_F(GlyphButtonViewTest, AGlyphShownAgainKeepsItsIconOverRefreshesAndRedraws) {
  const Color on = colors::kRed, off = colors::kWhite;
  mute.setGlyph(glyphMarked(off));
  const qint64 offIcon = shownIcon().cacheKey();
  mute.setGlyph(glyphMarked(on));
  const qint64 onIcon = shownIcon().cacheKey();
  EXPECT_NE(onIcon, offIcon);

  std::set<qint64> shown;
  for (int i = 0; i < 20; ++i) {
    const bool muted = i % 2 == 0;
    mute.setGlyph(glyphMarked(muted ? on : off));  // a new bitmap of the same pixels
    mute.setCaption(muted ? "" : " ");
    mute.setEnabled(i % 4 < 2);
    widget(mute).grab();
    shown.insert(shownIcon().cacheKey());
    const Color mark = muted ? on : off;
    EXPECT_EQ(shownMark(), QColor(mark.r, mark.g, mark.b)) << i;
  }
  EXPECT_EQ(shown, (std::set<qint64>{offIcon, onIcon}));

  mute.setGlyph(Bitmap());
  EXPECT_TRUE(shownIcon().isNull());
  mute.setGlyph(glyphMarked(off));
  EXPECT_EQ(shownIcon().cacheKey(), offIcon);
}

TEST_F(GlyphButtonViewTest, AButtonKeepsTheIconsOfItsLastFewGlyphsOnly) {
  qt::GlyphIcons icons;
  std::vector<qint64> first;
  for (std::size_t i = 0; i <= qt::GlyphIcons::kKept; ++i) {
    first.push_back(icons.iconOf(glyphMarked(rgb(int(i), 0, 0))).cacheKey());
  }
  // Glyphs 1..kKept were kept, glyph 0, shown longest ago, was let go.
  for (std::size_t i = 1; i <= qt::GlyphIcons::kKept; ++i) {
    EXPECT_EQ(icons.iconOf(glyphMarked(rgb(int(i), 0, 0))).cacheKey(), first[i]) << i;
  }
  EXPECT_NE(icons.iconOf(glyphMarked(rgb(0, 0, 0))).cacheKey(), first[0]);
}

}  // namespace
}  // namespace z9k
