/*
 * Gives each timer its name and interval and binds the one handler that lives here, the unlock
 * refusal's message.
 */
#include "ui/system/system_timers.h"

namespace z9k {

SystemTimers::SystemTimers(TimerService& s, Dialogs& dialogs)
    : recallTimeout(s, "recallTimeout", 8000),
      recallProgress(s, "recallProgress", 400),
      storeProgress(s, "storeProgress", 400),
      loadProgress(s, "loadProgress", 400),
      saveAllRequestTimer(s, "saveAllRequestTimer", 700),
      loadAllUploadTimer(s, "loadAllUploadTimer", 1000),
      unlockRefusal(s, "unlockRefusal", 10),
      copyProgress(s, "copyProgress", 400),
      saveToPcTimeout(s, "saveToPcTimeout", 2000),
      saveAllTimeout(s, "saveAllTimeout", 16000),
      saveToPcDialog(s, "saveToPcDialog", 10),
      saveAllDialog(s, "saveAllDialog", 10),
      dialogs_(dialogs) {
  unlockRefusal.onTimer = [this] { unlockRefusalDue(); };
}

void SystemTimers::unlockRefusalDue() {
  // Stopped before the message is shown, so the short interval cannot fire again while it is open
  // and one start gives one message.
  unlockRefusal.stop();
  dialogs_.showMessage(kPasswordMismatch);
}

}  // namespace z9k
