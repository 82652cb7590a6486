// The lock screen: the lock panel in place of the pages, the top bar, the
// version panel and the wait panel. It only shows and hides containers.
#pragma once

#include "platform/controls/controls.h"

namespace z9k {

class LockScreen {
 public:
  explicit LockScreen(Form& form);

  // Leaves DeviceLocked as it is.
  void ShowLockScreen();
  // The wait panel stays hidden.
  void HideLockScreen();

 private:
  GroupBox& RzGroupBox67;
  Panel& RzPanel1;
  PageControl& RzPageControl1;
  GroupBox& RzGroupBox56;
  Panel& Panel13;
};

}  // namespace z9k
