// The view of a page control: a tab bar of the tabs that show, over a stacked
// widget of the pages; every tab change goes through the model.
#pragma once

#include <QWidget>
#include <map>
#include <vector>

#include "platform/controls/page_control.h"
#include "platform/qt/control_view.h"

class QStackedWidget;
class QTabBar;

namespace z9k::qt {

// No click, key or wheel reaches a hidden tab: it is not in the bar. The model
// moves the focus (running a field's exit) before the page changes.
class PageControlView final : public QWidget, public ControlView {
 public:
  static constexpr int kTabHeight = 22;

  PageControlView(PageControl& pages, QWidget* parent);
  QWidget& widget() override { return *this; }
  QWidget& focusWidget() override;
  QWidget& childParent() override;
  void childAdded(ControlView& sheet) override;

  QTabBar& tabBar() const;

 protected:
  void mirrorState() override;

 private:
  class TabBar;
  void selectTab(int barIndex);
  void stepTab(int delta);
  // A page fills the area below the tabs unless the layout gives it a rectangle.
  QRect pageArea() const;

  PageControl& pages_;
  TabBar* bar_;
  QStackedWidget* stack_;
  std::vector<TabSheet*> tabs_;
  std::map<const Control*, QWidget*> sheets_;
};

}  // namespace z9k::qt
