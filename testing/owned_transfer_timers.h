// The System page's transfer timers for a link built without the window:
// tests and fuzzers hand them to the link as its TransferTimers.
#pragma once

#include "device/link/transfer_timers.h"
#include "platform/time/timer.h"

namespace z9k::test {

struct OwnedTransferTimers {
  explicit OwnedTransferTimers(TimerService& timers)
      : recallTimeout{timers, "recallTimeout", 8000},
        recallProgress{timers, "recallProgress", 400},
        storeProgress{timers, "storeProgress", 400},
        loadProgress{timers, "loadProgress", 400},
        saveAllRequestTimer{timers, "saveAllRequestTimer", 700},
        loadAllUploadTimer{timers, "loadAllUploadTimer", 1000},
        unlockRefusal{timers, "unlockRefusal", 10},
        copyProgress{timers, "copyProgress", 400},
        saveToPcTimeout{timers, "saveToPcTimeout", 2000},
        saveAllTimeout{timers, "saveAllTimeout", 16000},
        saveToPcDialog{timers, "saveToPcDialog", 10},
        saveAllDialog{timers, "saveAllDialog", 10} {}

  TransferTimers refs() {
    return {recallTimeout,       recallProgress,     storeProgress,  loadProgress,
            saveAllRequestTimer, loadAllUploadTimer, unlockRefusal,  copyProgress,
            saveToPcTimeout,     saveAllTimeout,     saveToPcDialog, saveAllDialog};
  }

  Timer recallTimeout, recallProgress, storeProgress, loadProgress, saveAllRequestTimer,
      loadAllUploadTimer, unlockRefusal, copyProgress, saveToPcTimeout, saveAllTimeout,
      saveToPcDialog, saveAllDialog;
};

}  // namespace z9k::test
