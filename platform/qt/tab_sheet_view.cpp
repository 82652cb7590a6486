/*
 * Mirrors a page's state, leaving its placement to the page control, whose view is then mirrored
 * as well.
 */
#include "platform/qt/tab_sheet_view.h"

#include "platform/qt/page_control_view.h"

namespace z9k::qt {

TabSheetView::TabSheetView(TabSheet& sheet, PageControlView& pages)
    : QWidget(&pages.childParent()), ControlView(sheet), pages_(pages) {}

void TabSheetView::mirrorState() {
  mirrorCommon(Background::Window, Placement::Managed);
  pages_.mirror();
}

}  // namespace z9k::qt
