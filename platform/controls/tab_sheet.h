// One page of a page control. A sheet whose tab is hidden lives on in full,
// but no user action reaches it.
#pragma once

#include "platform/controls/container.h"

namespace z9k {

class PageControl;

class TabSheet final : public Container {
 public:
  static constexpr ControlKind kKind = ControlKind::TabSheet;
  explicit TabSheet(const ControlInit& init) : Container(init, kKind) {}

  PageControl& pageControl() const;
  int pageIndex() const;

  bool tabVisible() const { return tabVisible_; }
  // Changes only the tab: the sheet stays active if it was.
  void setTabVisible(bool on);

 private:
  bool tabVisible_ = true;
};

}  // namespace z9k
