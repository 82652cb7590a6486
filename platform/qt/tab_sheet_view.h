// The view of one page of a page control: a widget in the page control's
// stack, in the page's colour; its tab is the page control view's.
#pragma once

#include <QWidget>

#include "platform/controls/tab_sheet.h"
#include "platform/qt/control_view.h"

namespace z9k::qt {

class PageControlView;

class TabSheetView final : public QWidget, public ControlView {
 public:
  TabSheetView(TabSheet& sheet, PageControlView& pages);
  QWidget& widget() override { return *this; }

 protected:
  // Also refreshes the tab, which shows the page's caption.
  void mirrorState() override;

 private:
  PageControlView& pages_;
};

}  // namespace z9k::qt
