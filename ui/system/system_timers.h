// The System page's timers, made with their intervals so the link can stop the
// transfers' ones, and the unlock refusal's deferred message.
#pragma once

#include "device/link/transfer_timers.h"
#include "platform/dialogs/dialogs.h"
#include "platform/time/timer.h"

namespace z9k {

inline constexpr const char* kPasswordMismatch = "Password do not match!";

struct SystemTimers {
  SystemTimers(TimerService& s, Dialogs& dialogs);
  SystemTimers(const SystemTimers&) = delete;
  SystemTimers& operator=(const SystemTimers&) = delete;

  TransferTimers transferTimers() {
    return {recallTimeout,   recallProgress, storeProgress,       loadProgress,
            saveAllRequest,  loadAllUpload,  unlockRefusal,       copyProgress,
            saveToPcTimeout, saveAllTimeout, saveToPcDialogDelay, saveAllDialogDelay};
  }
  void unlockRefusalFired();

  Timer recallTimeout;
  Timer recallProgress;
  Timer storeProgress;
  Timer loadProgress;         // "Load From PC"
  Timer saveAllRequest;       // one stored-program request after another
  Timer loadAllUpload;        // one stored-program upload after another
  Timer unlockRefusal;        // the unlock refusal's message, outside the receive handler
  Timer copyProgress;         // channel copy progress and end
  // No program reply for "Save To PC", or a stored program missing for "Save All Group".
  Timer saveToPcTimeout;
  Timer saveAllTimeout;
  // The save dialogs open from these, outside the receive handler.
  Timer saveToPcDialogDelay;
  Timer saveAllDialogDelay;

 private:
  Dialogs& dialogs_;
};

}  // namespace z9k
