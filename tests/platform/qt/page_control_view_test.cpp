/*
 * Drives a page control's Qt view with clicks, keys and wheel turns and checks that the model, the
 * tab bar and the stacked page stay in step. The fixture hides the tab of the middle page, so tab
 * indexes and page indexes differ. Handlers write to a log, which shows the order of exit, enter
 * and change. Tests that read the log clear it once the focus is placed, so that it holds only the
 * action under test.
 */
#include "platform/qt/page_control_view.h"

#include <QStackedWidget>
#include <QTabBar>
#include <QWheelEvent>

#include "tests/platform/qt/view_fixture.h"

namespace z9k {
namespace {

using test::Log;

struct PageControlViewTest : test::ViewTest {
  PageControl& pages = form.add<PageControl>("pages", {20, 10, 400, 300});
  TabSheet& one = form.add<TabSheet>("one", pages);
  TabSheet& two = form.add<TabSheet>("two", pages);
  TabSheet& three = form.add<TabSheet>("three", pages);
  Edit& onOne = form.add<Edit>("onOne", one, {5, 7, 80, 21});
  Edit& onThree = form.add<Edit>("onThree", three, {5, 7, 80, 21});
  ComboBox& outside = form.add<ComboBox>("outside", {440, 10, 80, 22});

  void SetUp() override {
    one.setCaption("One");
    two.setCaption("Two");
    three.setCaption("Three");
    two.setTabVisible(false);
    watchFocus(pages);
    watchFocus(onOne);
    // This replaces the exit handler that watchFocus has just set, so it must come second. The
    // caption in the entry tells which page was active when the exit ran.
    onOne.onExit = [this](Control*) {
      log.push_back("onOne.exit on " + pages.activePage()->caption());
    };
    pages.onChange = logs("change");
    show();
  }
  QTabBar& bar() { return dynamic_cast<qt::PageControlView&>(*view->viewOf(pages)).tabBar(); }
  QStringList tabTexts() {
    QStringList texts;
    for (int i = 0; i < bar().count(); ++i) texts << bar().tabText(i);
    return texts;
  }
  // i counts the tabs shown, not the pages: 1 is Three while Two is hidden.
  void clickTab(int i) { QTest::mouseClick(&bar(), Qt::LeftButton, {}, bar().tabRect(i).center()); }
  // One notch is 120; a negative dy moves to the next tab. sendEvent delivers at once, so the
  // result can be checked right after the call.
  void wheel(int dy) {
    const QPointF at = bar().tabRect(0).center();
    QWheelEvent e(at, bar().mapToGlobal(at), {}, {0, dy}, Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(&bar(), &e);
  }
  QWidget* shownPage() { return widget(pages).findChild<QStackedWidget*>()->currentWidget(); }
};

TEST_F(PageControlViewTest, ATabClickRunsTheFieldsExitBeforeThePageChanges) {
  onOne.setFocus();
  log.clear();
  clickTab(1);
  EXPECT_EQ(log, (Log{"onOne.exit on One", "pages.enter", "pages.change"}));
  EXPECT_EQ(pages.activePage(), &three);
  EXPECT_EQ(shownPage(), &widget(three));
  EXPECT_EQ(QApplication::focusWidget(), &bar());
}

TEST_F(PageControlViewTest, HiddenTabsAreReachedByNoClickKeyOrWheel) {
  EXPECT_EQ(tabTexts(), (QStringList{"One", "Three"}));
  pages.setFocus();
  struct Step {
    std::function<void()> act;
    TabSheet* expected;
  };
  // Each step starts where the one before ended: Right skips from One to Three, a second Right
  // stays at the end, and Left skips back to One.
  const Step steps[] = {
      {[&] { QTest::keyClick(&bar(), Qt::Key_Right); }, &three},
      {[&] { QTest::keyClick(&bar(), Qt::Key_Right); }, &three},
      {[&] { QTest::keyClick(&bar(), Qt::Key_Left); }, &one},
      {[&] { wheel(-120); }, &three},
      {[&] { wheel(120); }, &one},
      {[&] { clickTab(1); }, &three},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(pages.activePage(), s.expected);
    EXPECT_EQ(shownPage(), &widget(*s.expected));
  }
  // A tab shown again takes its place in page order.
  two.setTabVisible(true);
  EXPECT_EQ(tabTexts(), (QStringList{"One", "Two", "Three"}));
  // Three is still active; its index went from 1 to 2 when Two came back before it.
  EXPECT_EQ(bar().currentIndex(), 2);
  clickTab(1);
  EXPECT_EQ(pages.activePage(), &two);
}

TEST_F(PageControlViewTest, CtrlTabStepsThePagesFromAnyWidgetAsATabClickWould) {
  watchFocus(outside);
  onOne.setFocus();
  log.clear();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(log, (Log{"onOne.exit on One", "pages.enter", "pages.change"}));
  EXPECT_EQ(pages.activePage(), &three);
  EXPECT_EQ(QApplication::focusWidget(), &bar());

  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    TabSheet* lands;
  };
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, ctrlShift = ctrl | Qt::ShiftModifier;
  // The visible pages form a ring, and the first step starts on Three: Ctrl+Tab wraps to One, and
  // a step back wraps to Three. Shift+Tab can arrive as Key_Backtab or as Key_Tab with Shift, so
  // both forms are tried.
  const Step steps[] = {
      {Qt::Key_Tab, ctrl, &one},      {Qt::Key_Backtab, ctrlShift, &three},
      {Qt::Key_Tab, ctrlShift, &one}, {Qt::Key_PageDown, ctrl, &three},
      {Qt::Key_PageUp, ctrl, &one},   {Qt::Key_PageUp, ctrl, &three},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(QKeySequence(s.key | s.mods).toString().toStdString());
    // A list would take Ctrl+Tab for its own search; the window sees it first.
    outside.setFocus();
    log.clear();
    QTest::keyClick(&widget(outside), s.key, s.mods);
    EXPECT_EQ(log, (Log{"outside.exit", "pages.enter", "pages.change"}));
    EXPECT_EQ(pages.activePage(), s.lands);
    EXPECT_EQ(shownPage(), &widget(*s.lands));
  }
  pages.setEnabled(false);  // a transfer runs
  // The last step left Three active, and a disabled page control must stay there.
  QTest::keyClick(&widget(outside), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(pages.activePage(), &three);
}

TEST_F(PageControlViewTest, PagesLieBelowTheTabsOrWhereTheLayoutPutsThem) {
  // The tabs take 22 of the 300 rows, which leaves 278 for a page.
  EXPECT_EQ(bar().geometry(), QRect(0, 0, 400, 22));
  QWidget& edit = widget(onOne);
  // The field is at 5,7 in its page and the page starts at row 22: 7 + 22 = 29.
  EXPECT_EQ(edit.mapTo(&widget(pages), QPoint(0, 0)), QPoint(5, 29));
  EXPECT_EQ(widget(one).size(), QSize(400, 278));

  // A sheet given its own rect is placed by it, measured from the page control: the field moves to
  // 4 + 5 = 9 and 26 + 7 = 33.
  one.setRect({4, 26, 392, 270});
  EXPECT_EQ(edit.mapTo(&widget(pages), QPoint(0, 0)), QPoint(9, 33));
  EXPECT_EQ(widget(one).size(), QSize(392, 270));
}

}  // namespace
}  // namespace z9k
