// The System page's timers that the link stops or starts.
#pragma once

#include "platform/time/timer.h"

namespace z9k {

struct TransferTimers {
  Timer& recallTimeout;
  Timer& recallProgress;
  Timer& storeProgress;
  Timer& loadProgress;
  Timer& saveAllRequest;
  Timer& loadAllUpload;
  Timer& unlockRefusal;  // the unlock refusal's message
  Timer& copyProgress;
  Timer& saveToPcTimeout;
  Timer& saveAllTimeout;
  // The save dialogs' deferred openings, which a closed link never reaches.
  Timer& saveToPcDialogDelay;
  Timer& saveAllDialogDelay;
};

}  // namespace z9k
