// A page control: tab sheets of which one, the active page, shows. onChange
// runs on every real change of the active page, from the user or from code.
#pragma once

#include <vector>

#include "platform/controls/container.h"
#include "platform/controls/tab_sheet.h"

namespace z9k {

class PageControl final : public Container {
 public:
  static constexpr ControlKind kKind = ControlKind::PageControl;
  explicit PageControl(const ControlInit& init) : Container(init, kKind) {}

  // In creation order; the first one made starts as the active page.
  const std::vector<TabSheet*>& pages() const { return pages_; }
  TabSheet* activePage() const { return active_; }
  int activePageIndex() const;
  // From code, hidden tabs included. A focused control on the old page loses
  // the focus (its onExit runs), then onChange runs.
  void setActivePage(TabSheet& page);

  Handler onChange;

  // A click on a page's tab: the focus moves to the page control first, so a
  // focused field's onExit runs, then the page changes, then onChange. Hidden
  // tabs cannot be clicked. Returns whether the tab was reached.
  bool userSelectTab(TabSheet& page);
  // Ctrl+Tab (forward) or Ctrl+Shift+Tab: the next or previous page whose tab
  // shows, wrapping around, reached as a click on its tab reaches it.
  bool userStepPage(bool forward);

 protected:
  bool showsChild(const Control& child) const override { return &child == active_; }
  void childAdded(Control& child) override;

 private:
  friend class TabSheet;
  void tabChanged() { notifyView(); }

  std::vector<TabSheet*> pages_;
  TabSheet* active_ = nullptr;
};

}  // namespace z9k
