#include "platform/qt/panel_view.h"

namespace z9k::qt {

PanelView::PanelView(z9k::Panel& panel, QWidget* parent) : QFrame(parent), ControlView(panel) {
  setFrameShape(QFrame::NoFrame);
}

}  // namespace z9k::qt
