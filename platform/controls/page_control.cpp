/*
 * Changes the active page along one path for user and code. Ctrl+Tab picks a page and hands it to
 * the tab click, which moves the focus and then calls setActivePage(); that ends with OnChange.
 */
#include "platform/controls/page_control.h"

#include <algorithm>

#include "platform/controls/form.h"

namespace z9k {

PageControl& TabSheet::pageControl() const {
  return static_cast<PageControl&>(*parent());
}

int TabSheet::pageIndex() const {
  const auto& pages = pageControl().pages();
  return int(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TabSheet::setTabVisible(bool on) {
  if (on == tabVisible_) return;
  tabVisible_ = on;
  notifyView();
  pageControl().tabChanged();
}

void PageControl::childAdded(Control& child) {
  auto& sheet = static_cast<TabSheet&>(child);
  pages_.push_back(&sheet);
  if (!active_) active_ = &sheet;
}

int PageControl::activePageIndex() const {
  return active_ ? active_->pageIndex() : -1;
}

void PageControl::setActivePage(TabSheet& page) {
  if (&page == active_ || page.parent() != this) return;
  active_ = &page;
  // Must follow the change of active_: showsChild() then already hides the old page, so a focused
  // control on it loses the focus.
  form().checkFocus();
  notifyView();
  runHandler(onChange, this);
}

bool PageControl::userSelectTab(TabSheet& page) {
  auto reached = [&] { return page.parent() == this && page.tabVisible() && reachable(); };
  if (!reached()) return false;
  setFocus();
  if (!reached()) return false;  // the exit that ran may have locked the window
  setActivePage(page);
  return true;
}

bool PageControl::userStepPage(bool forward) {
  const int n = int(pages_.size());
  const int at = activePageIndex();
  for (int step = 1; step < n; ++step) {
    // Adding n keeps the index in range going backwards: with 3 pages, from page 0, step 1 gives
    // (-1 % 3 + 3) % 3 = 2.
    TabSheet& page = *pages_[std::size_t(((at + (forward ? step : -step)) % n + n) % n)];
    if (page.tabVisible()) return userSelectTab(page);
  }
  return false;
}

}  // namespace z9k
