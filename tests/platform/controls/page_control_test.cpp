#include "tests/platform/controls/controls_fixture.h"

namespace z9k {
namespace {

using test::ControlsTest;
using test::Log;

struct PageControlTabs : ControlsTest {
  PageControl& pages = form.add<PageControl>("RzPageControl1");
  TabSheet& gain = form.add<TabSheet>("TabSheet1", pages);
  TabSheet& inD = form.add<TabSheet>("TabSheet7", pages);
  TabSheet& view = form.add<TabSheet>("TabSheet18", pages);
  Edit& field = form.add<Edit>("RzEdit1", gain);

  PageControlTabs() {
    inD.setTabVisible(false);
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
  EXPECT_TRUE(pages.userSelectTab(view));
  EXPECT_EQ(log, (Log{"exit on TabSheet1", "RzPageControl1.enter", "change to TabSheet18"}));
  EXPECT_EQ(form.focused(), &pages);

  log.clear();
  EXPECT_TRUE(pages.userSelectTab(view));  // the tab already shown
  EXPECT_EQ(log, Log{});
}

TEST_F(PageControlTabs, CtrlTabRunsTheExitThenStepsOverHiddenTabsAndWraps) {
  EXPECT_TRUE(form.userStepPage(true));
  EXPECT_EQ(log, (Log{"exit on TabSheet1", "RzPageControl1.enter", "change to TabSheet18"}));
  struct Step {
    bool forward;
    TabSheet* lands;
  };
  const Step steps[] = {{true, &gain}, {false, &view}, {false, &gain}};
  for (const Step& s : steps) {
    log.clear();
    EXPECT_TRUE(form.userStepPage(s.forward));
    EXPECT_EQ(log, Log{"change to " + s.lands->name()});
  }
  // From a hidden tab that code made active, the step still goes by page order.
  pages.setActivePage(inD);
  log.clear();
  EXPECT_TRUE(form.userStepPage(true));
  EXPECT_EQ(log, Log{"change to TabSheet18"});
}

TEST_F(PageControlTabs, CtrlTabReachesThePagesFromOutsideButNoDisabledOrLonePage) {
  Edit& outside = form.add<Edit>("RzEdit2");
  watchFocus(outside);
  outside.setFocus();
  log.clear();
  EXPECT_TRUE(form.userStepPage(false));
  EXPECT_EQ(log, (Log{"RzEdit2.exit", "RzPageControl1.enter", "change to TabSheet18"}));

  pages.setEnabled(false);  // a transfer runs
  log.clear();
  EXPECT_FALSE(form.userStepPage(true));
  pages.setEnabled(true);
  gain.setTabVisible(false);  // only the page shown has a tab
  EXPECT_FALSE(form.userStepPage(true));
  EXPECT_EQ(log, Log{});
  EXPECT_EQ(pages.activePage(), &view);
}

TEST_F(PageControlTabs, CodeChangesRunOnChangeOnlyWhenThePageReallyChanges) {
  field.setVisible(false);  // keep the focus out of it
  log.clear();
  pages.setActivePage(inD);  // code reaches a hidden tab
  pages.setActivePage(inD);
  pages.setActivePage(gain);
  pages.onChange(nullptr);  // a direct call with no sender
  EXPECT_EQ(log, (Log{"change to TabSheet7", "change to TabSheet1", "change to TabSheet1"}));
  EXPECT_EQ(pages.activePageIndex(), 0);
}

TEST_F(PageControlTabs, UsersCannotReachHiddenTabsNorADisabledPageControl) {
  EXPECT_FALSE(pages.userSelectTab(inD));
  pages.setEnabled(false);  // a wait operation
  log.clear();
  EXPECT_FALSE(pages.userSelectTab(view));
  EXPECT_EQ(log, Log{});
  EXPECT_EQ(pages.activePage(), &gain);
}

TEST_F(PageControlTabs, AnExitThatLocksTheWindowStopsTheTabClick) {
  field.onExit = [this](Control*) {
    log.push_back("exit");
    pages.setVisible(false);  // the lock screen hides the pages
  };
  EXPECT_FALSE(pages.userSelectTab(view));
  EXPECT_EQ(log, Log{"exit"});
  EXPECT_EQ(pages.activePage(), &gain);
}

}  // namespace
}  // namespace z9k
