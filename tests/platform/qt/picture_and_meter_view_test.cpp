/*
 * Checks two drawn controls through their widgets: a picture's mouse events and repainting, and
 * the colours of a level bar. Mouse input enters at the native window, Qt routes it to the
 * picture, and the handlers write position and button state as text lines that are compared in
 * order. Painting is judged by counting paint events and by reading pixels from a grab of the
 * widget.
 */
#include <QImage>
#include <QMouseEvent>
#include <cstdio>

#include "tests/platform/qt/view_fixture.h"

namespace z9k {
namespace {

using test::Log;

const char* buttonName(MouseButton b) {
  return b == MouseButton::Left ? "L" : b == MouseButton::Right ? "R" : "M";
}

struct PictureViewTest : test::ViewTest {
  Edit& edit = form.add<Edit>("edit", {0, 0, 40, 21});
  Picture& picture = form.add<Picture>("picture", {50, 40, 100, 80});

  void SetUp() override {
    auto button = [this](const char* what) {
      // Captures the pointer, not a copy of the text; the literals passed below live as long as
      // the program, so the handler stays valid after SetUp returns.
      return [this, what](Control*, MouseButton b, ShiftState s, int x, int y) {
        char line[64];
        // The state is printed in hex: the expected lines show 8, 10 and 20 while the left, right
        // and middle button are down, and 0 once it is up.
        std::snprintf(line, sizeof line, "%s %s %d,%d %x", what, buttonName(b), x, y, s);
        log.push_back(line);
      };
    };
    picture.onMouseDown = button("down");
    picture.onMouseUp = button("up");
    picture.onMouseMove = [this](Control*, ShiftState s, int x, int y) {
      char line[64];
      std::snprintf(line, sizeof line, "move %d,%d %x", x, y, s);
      log.push_back(line);
    };
    picture.onCaptureLost = [this](Control*) { log.push_back("capture lost"); };
    watchFocus(edit);
    show();
    edit.setFocus();
    log.clear();
  }
  QWindow* win() { return view->window().windowHandle(); }
};

TEST_F(PictureViewTest, ReportsHoverEveryButtonAndMovesOutsideWhileCaptured) {
  using B = Qt::MouseButton;
  // Window positions less the picture's origin (50, 40) give the logged ones: 60,50 becomes 10,10.
  QTest::mouseMove(win(), {60, 50});  // no button held
  QTest::mousePress(win(), B::RightButton, {}, {70, 60});
  QTest::mouseMove(win(), {20, 30});  // outside: the picture keeps the capture
  QTest::mouseRelease(win(), B::RightButton, {}, {20, 30});
  // The picture's last pixel: 149 - 50 = 99 and 119 - 40 = 79, in a size of 100 by 80.
  QTest::mouseClick(win(), B::MiddleButton, {}, {149, 119});
  QTest::mouseClick(win(), B::LeftButton, {}, {50, 40});
  // A press at a new place is logged after a move to it that still has no button held.
  const Log expected{
      "move 10,10 0",   "move 20,20 0", "down R 20,20 10", "move -30,-10 10",
      "up R -30,-10 0", "move 99,79 0", "down M 99,79 20", "up M 99,79 0",
      "move 0,0 0",     "down L 0,0 8", "up L 0,0 0",
  };
  EXPECT_EQ(log, expected);
  EXPECT_EQ(form.focused(), &edit);  // a press on a picture moves no focus
}

TEST_F(PictureViewTest, PositionsAreRoundedDown) {
  // Cutting off the fraction would turn -0.5 into 0, a position inside the picture; rounding down
  // gives -1. The event is built by hand because QTest takes whole positions only.
  QMouseEvent e(QEvent::MouseMove, QPointF(-0.5, 3.7), QPointF(), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
  QApplication::sendEvent(&widget(picture), &e);
  EXPECT_EQ(log, Log{"move -1,3 0"});
}

TEST_F(PictureViewTest, AWindowThatLosesActivationMidPressTellsThePictureItsCaptureIsGone) {
  QEvent e(QEvent::WindowDeactivate);
  QApplication::sendEvent(&view->window(), &e);  // no button down: nothing to lose
  QTest::mousePress(win(), Qt::LeftButton, {}, {70, 60});
  QApplication::sendEvent(&view->window(), &e);
  // The first deactivation has already ended the press, so this one must not log a second loss.
  QApplication::sendEvent(&view->window(), &e);
  EXPECT_EQ(log, (Log{"move 20,20 0", "down L 20,20 8", "capture lost"}));
}

// Counts the paints a widget gets.
struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    // False passes the event on, so the widget still paints while it is counted.
    return false;
  }
};

TEST_F(PictureViewTest, PaintsTheLastStateOfABurstOfDrawingAndNothingWithoutDrawing) {
  QWidget& w = widget(picture);
  PaintCounter counter;
  w.installEventFilter(&counter);
  for (Color c : {colors::kRed, rgb(0, 0, 255), rgb(0, 128, 0)}) {
    picture.bitmap().setPixel(7, 9, c);
    picture.invalidate();
  }
  EXPECT_EQ(counter.paints, 0);  // no paint inside the burst
  QApplication::processEvents();
  EXPECT_GT(counter.paints, 0);
  EXPECT_EQ(w.grab().toImage().pixelColor(7, 9), QColor(0, 128, 0));

  // The grab renders the widget as well, so the count starts over before the idle case.
  counter.paints = 0;
  picture.invalidate();  // nothing new drawn
  QApplication::processEvents();
  EXPECT_EQ(counter.paints, 0);
}

struct LedBarViewTest : test::ViewTest {
  LedBar& bar = form.add<LedBar>("bar", {0, 0, 10, 100});  // one row per position
  void SetUp() override { show(); }
};

TEST_F(LedBarViewTest, LightsItsThreeSectionsUpToThePosition) {
  const Color green = LedBar::kSections[0].color, yellow = LedBar::kSections[1].color,
              red = LedBar::kSections[2].color;
  struct Level {
    int level;
    Color section;
  };
  // Levels on both sides of each border: 72 is the last green and 73 the first yellow, 90 the last
  // yellow and 91 the first red.
  const Level levels[] = {{1, green},   {50, green},  {72, green}, {73, yellow},
                          {85, yellow}, {90, yellow}, {91, red},   {100, red}};
  for (int position : {0, 8, 72, 80, 90, 100}) {
    bar.setPosition(position);
    const QImage shown = widget(bar).grab().toImage();
    for (const Level& l : levels) {
      SCOPED_TRACE(testing::Message() << "position " << position << ", level " << l.level);
      // Rows count from the top, so level 1 is row 99 and level 100 is row 0.
      const QColor pixel = shown.pixelColor(5, 100 - l.level);
      const QColor lit(l.section.r, l.section.g, l.section.b);
      if (l.level <= position) {
        EXPECT_EQ(pixel, lit);
      } else {
        // An unlit row keeps its section's hue at less than half the brightness: at position 80,
        // level 85 is a dark yellow.
        EXPECT_EQ(pixel.hue(), lit.hue());
        EXPECT_LT(pixel.value(), lit.value() / 2);
      }
    }
  }
}

}  // namespace
}  // namespace z9k
