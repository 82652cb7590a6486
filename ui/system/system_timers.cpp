/*
 * Sets up the page's timers with fixed intervals and handles one itself, the deferred password
 * mismatch message.
 */
#include "ui/system/system_timers.h"

namespace z9k {

SystemTimers::SystemTimers(TimerService& s, Dialogs& dialogs)
    : recallTimeout(s, "recallTimeout", 8000),
      recallProgress(s, "recallProgress", 400),
      storeProgress(s, "storeProgress", 400),
      loadProgress(s, "loadProgress", 400),
      saveAllRequest(s, "saveAllRequest", 700),
      loadAllUpload(s, "loadAllUpload", 1000),
      unlockRefusal(s, "unlockRefusal", 10),
      copyProgress(s, "copyProgress", 400),
      saveToPcTimeout(s, "saveToPcTimeout", 2000),
      saveAllTimeout(s, "saveAllTimeout", 16000),
      saveToPcDialogDelay(s, "saveToPcDialogDelay", 10),
      saveAllDialogDelay(s, "saveAllDialogDelay", 10),
      dialogs_(dialogs) {
  // Capturing this stays valid because the deleted copy operations keep the object in place.
  unlockRefusal.onTimer = [this] { unlockRefusalFired(); };
}

void SystemTimers::unlockRefusalFired() {
  // Stopped before the message opens, so a tick during the dialog cannot stack a second one.
  unlockRefusal.stop();
  dialogs_.showMessage(kPasswordMismatch);
}

}  // namespace z9k
