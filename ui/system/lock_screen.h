// A locked processor leaves the user nothing but the unlock: the lock panel
// takes the place of the pages and panels, by visibility alone, and back.
#pragma once

#include "platform/controls/controls.h"
#include "ui/shared/shell_controls.h"

namespace z9k {

class LockScreen {
 public:
  explicit LockScreen(const ShellControls& shell);

  // Leaves settings.deviceLocked as it is.
  void show();
  // The wait panel stays hidden.
  void hide();

 private:
  GroupBox& lockPanel_;
  Panel& waitPanel_;
  PageControl& pages_;
  GroupBox& topBar_;
  Panel& versionPanel_;
};

}  // namespace z9k
