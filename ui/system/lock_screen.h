// A locked processor leaves the user nothing but the unlock: the lock panel
// takes the place of the pages and panels, by visibility alone, and back.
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
