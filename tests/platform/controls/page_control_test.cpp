#include "tests/platform/controls/controls_fixture.h"

namespace z9k {
namespace {

using test::ControlsTest;
using test::Log;

struct PageControlTabs : ControlsTest {
  PageControl& pages = form.add<PageControl>("pages");
  TabSheet& gainPage = form.add<TabSheet>("gainPage", pages);
  TabSheet& hiddenPage = form.add<TabSheet>("hiddenPage", pages);
  TabSheet& viewPage = form.add<TabSheet>("viewPage", pages);
  Edit& field = form.add<Edit>("field", gainPage);

  PageControlTabs() {
    hiddenPage.setTabVisible(false);
    watchFocus(pages);
    watchFocus(field);
    // The exit reads the page it leaves from, the change the page it lands on.
    field.onExit = [this](Control*) { log.push_back("exit on " + pages.activePage()->name()); };
    pages.onChange = [this](Control*) { log.push_back("change to " + pages.activePage()->name()); };
    field.setFocus();
    log.clear();
  }
};

TEST_F(PageControlTabs, ATabClickRunsTheExitThenChangesThePageThenOnChange) {
  EXPECT_TRUE(pages.userSelectTab(viewPage));
  EXPECT_EQ(log, (Log{"exit on gainPage", "pages.enter", "change to viewPage"}));
  EXPECT_EQ(form.focused(), &pages);

  log.clear();
  EXPECT_TRUE(pages.userSelectTab(viewPage));  // the tab already shown
  EXPECT_EQ(log, Log{});
}

TEST_F(PageControlTabs, CtrlTabRunsTheExitThenStepsOverHiddenTabsAndWraps) {
  EXPECT_TRUE(form.userStepPage(true));
  EXPECT_EQ(log, (Log{"exit on gainPage", "pages.enter", "change to viewPage"}));
  struct Step {
    bool forward;
    TabSheet* lands;
  };
  const Step steps[] = {{true, &gainPage}, {false, &viewPage}, {false, &gainPage}};
  for (const Step& s : steps) {
    log.clear();
    EXPECT_TRUE(form.userStepPage(s.forward));
    EXPECT_EQ(log, Log{"change to " + s.lands->name()});
  }
  // From a hidden tab that code made active, the step still goes by page order.
  pages.setActivePage(hiddenPage);
  log.clear();
  EXPECT_TRUE(form.userStepPage(true));
  EXPECT_EQ(log, Log{"change to viewPage"});
}

TEST_F(PageControlTabs, CtrlTabReachesThePagesFromOutsideButNoDisabledOrLonePage) {
  Edit& outside = form.add<Edit>("outside");
  watchFocus(outside);
  outside.setFocus();
  log.clear();
  EXPECT_TRUE(form.userStepPage(false));
  EXPECT_EQ(log, (Log{"outside.exit", "pages.enter", "change to viewPage"}));

  pages.setEnabled(false);  // a transfer runs
  log.clear();
  EXPECT_FALSE(form.userStepPage(true));
  pages.setEnabled(true);
  gainPage.setTabVisible(false);  // only the page shown has a tab
  EXPECT_FALSE(form.userStepPage(true));
  EXPECT_EQ(log, Log{});
  EXPECT_EQ(pages.activePage(), &viewPage);
}

TEST_F(PageControlTabs, CodeChangesRunOnChangeOnlyWhenThePageReallyChanges) {
  field.setVisible(false);  // keep the focus out of it
  log.clear();
  pages.setActivePage(hiddenPage);  // code reaches a hidden tab
  pages.setActivePage(hiddenPage);
  pages.setActivePage(gainPage);
  pages.onChange(nullptr);  // a direct call with no sender
  EXPECT_EQ(log, (Log{"change to hiddenPage", "change to gainPage", "change to gainPage"}));
  EXPECT_EQ(pages.activePageIndex(), 0);
}

TEST_F(PageControlTabs, UsersCannotReachHiddenTabsNorADisabledPageControl) {
  EXPECT_FALSE(pages.userSelectTab(hiddenPage));
  pages.setEnabled(false);  // a wait operation
  log.clear();
  EXPECT_FALSE(pages.userSelectTab(viewPage));
  EXPECT_EQ(log, Log{});
  EXPECT_EQ(pages.activePage(), &gainPage);
}

TEST_F(PageControlTabs, AnExitThatLocksTheWindowStopsTheTabClick) {
  field.onExit = [this](Control*) {
    log.push_back("exit");
    pages.setVisible(false);  // the lock screen hides the pages
  };
  EXPECT_FALSE(pages.userSelectTab(viewPage));
  EXPECT_EQ(log, Log{"exit"});
  EXPECT_EQ(pages.activePage(), &gainPage);
}

}  // namespace
}  // namespace z9k
