/*
 * Checks what the top-level window shows and reports, and how a label's font turns out on screen.
 * The fixture builds the view by itself instead of calling show(), so that onResize is in place
 * before the window first appears and the first width is recorded too.
 */
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>

#include "tests/platform/qt/view_fixture.h"

namespace z9k {
namespace {

struct WindowViewTest : test::ViewTest {
  Label& label = form.add<Label>("label", {2, 2, 199, 14});
  std::vector<int> outerWidths;

  void SetUp() override {
    form.window().setCaption("Z9K");
    form.window().setColor(colors::kGradientInactiveCaption);
    view = std::make_unique<qt::FormView>(form);
    view->window().onResize = [this](int w) { outerWidths.push_back(w); };
    view->window().show();
  }
};

TEST_F(WindowViewTest, AFixedClientAreaCentredWithTheFormsCaptionAndColour) {
  QWidget& w = view->window();
  EXPECT_EQ(w.minimumSize(), QSize(1114, 616));
  EXPECT_EQ(w.maximumSize(), QSize(1114, 616));
  EXPECT_EQ(w.windowTitle(), "Z9K");
  const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
  // Halving whole pixel sizes can shift a centre, so one pixel of distance is allowed.
  EXPECT_LE((w.geometry().center() - centre).manhattanLength(), 1);
  EXPECT_EQ(w.grab().toImage().pixelColor(600, 300), QColor(215, 228, 242));
}

TEST_F(WindowViewTest, ResizesReportTheOuterWidth) {
  // The outer width is the client width plus 16: 1114 gives 1130, and 1200 below gives 1216.
  EXPECT_EQ(outerWidths, std::vector<int>{1130});
  form.window().setRect({0, 0, 1200, 616});
  EXPECT_EQ(view->window().size(), QSize(1200, 616));
  EXPECT_EQ(outerWidths, (std::vector<int>{1130, 1216}));
}

TEST_F(WindowViewTest, FontsAreArialInPixelSizes) {
  struct FontCase {
    Font font;
    int pixels;
  };
  // A 0 in the second field leaves the size to the third, where 8 comes out as 11 pixels; a 13
  // there is used as it is.
  const FontCase cases[] = {{{"Arial", 0, 8, false}, 11}, {{"Arial", 13, 8, true}, 13}};
  for (const FontCase& c : cases) {
    label.setFont(c.font);
    const QFontInfo shown(widget(label).font());
    // QFontInfo reports the font really used, so the test needs Liberation Sans to be what the
    // system supplies for Arial.
    EXPECT_EQ(shown.family(), "Liberation Sans");
    EXPECT_EQ(shown.pixelSize(), c.pixels);
    EXPECT_EQ(shown.bold(), c.font.bold);
  }
}

}  // namespace
}  // namespace z9k
