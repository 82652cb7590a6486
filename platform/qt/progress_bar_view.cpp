/*
 * Copies the model's percent into a Qt bar, writing it only when it differs from the value shown.
 */
#include "platform/qt/progress_bar_view.h"

namespace z9k::qt {

ProgressBarView::ProgressBarView(ProgressBar& bar, QWidget* parent)
    : QProgressBar(parent), ControlView(bar), bar_(bar) {
  setRange(0, 100);
}

void ProgressBarView::mirrorState() {
  mirrorCommon(Background::None);
  if (value() != bar_.percent()) setValue(bar_.percent());
}

}  // namespace z9k::qt
