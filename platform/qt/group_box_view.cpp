#include "platform/qt/group_box_view.h"

#include "platform/qt/qt_convert.h"

namespace z9k::qt {

GroupBoxView::GroupBoxView(GroupBox& box, QWidget* parent)
    : QGroupBox(parent), ControlView(box), box_(box) {}

void GroupBoxView::mirrorState() {
  mirrorCommon(Background::Window);
  const QString caption = toQString(box_.caption());
  if (title() != caption) setTitle(caption);
}

}  // namespace z9k::qt
