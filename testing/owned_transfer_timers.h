// The System page's transfer timers for a link built without the window:
// tests and fuzzers hand them to the link as its TransferTimers.
#pragma once

#include "device/link/transfer_timers.h"
#include "platform/time/timer.h"

namespace z9k::test {

// Owns the timers that refs() passes on, all built on the one TimerService the caller supplies, so
// they share its time.
struct OwnedTransferTimers {
  explicit OwnedTransferTimers(TimerService& timers)
      : recallTimeout{timers, "recallTimeout", 8000},
        recallProgress{timers, "recallProgress", 400},
        storeProgress{timers, "storeProgress", 400},
        loadProgress{timers, "loadProgress", 400},
        saveAllRequest{timers, "saveAllRequest", 700},
        loadAllUpload{timers, "loadAllUpload", 1000},
        unlockRefusal{timers, "unlockRefusal", 10},
        copyProgress{timers, "copyProgress", 400},
        saveToPcTimeout{timers, "saveToPcTimeout", 2000},
        saveAllTimeout{timers, "saveAllTimeout", 16000},
        saveToPcDialogDelay{timers, "saveToPcDialogDelay", 10},
        saveAllDialogDelay{timers, "saveAllDialogDelay", 10} {}

  TransferTimers refs() {
    // Matched to the members of TransferTimers by position, not by name. Since every entry is a
    // Timer, two swapped entries would still compile and the link would run the wrong one.
    return {recallTimeout,   recallProgress, storeProgress,       loadProgress,
            saveAllRequest,  loadAllUpload,  unlockRefusal,       copyProgress,
            saveToPcTimeout, saveAllTimeout, saveToPcDialogDelay, saveAllDialogDelay};
  }

  // Members are constructed in the order declared here, whatever the initializer list says, so the
  // two are kept in the same order.
  Timer recallTimeout, recallProgress, storeProgress, loadProgress, saveAllRequest, loadAllUpload,
      unlockRefusal, copyProgress, saveToPcTimeout, saveAllTimeout, saveToPcDialogDelay,
      saveAllDialogDelay;
};

}  // namespace z9k::test
