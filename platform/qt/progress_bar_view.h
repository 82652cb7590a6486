// The view of a progress bar: a QProgressBar over 0..100 showing percent.
#pragma once

#include <QProgressBar>

#include "platform/controls/progress_bar.h"
#include "platform/qt/control_view.h"

namespace z9k::qt {

class ProgressBarView final : public QProgressBar, public ControlView {
 public:
  ProgressBarView(ProgressBar& bar, QWidget* parent);
  QWidget& widget() override { return *this; }

 protected:
  void mirrorState() override;

 private:
  ProgressBar& bar_;
};

}  // namespace z9k::qt
