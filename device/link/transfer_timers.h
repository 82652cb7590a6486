// The System page's timers that the link stops or starts.
#pragma once

#include "platform/time/timer.h"

namespace z9k {

struct TransferTimers {
  Timer& recallTimeout;
  Timer& recallProgress;
  Timer& storeProgress;
  Timer& loadProgress;
  Timer& saveAllRequestTimer;
  Timer& loadAllUploadTimer;
  Timer& unlockRefusal;  // the unlock refusal's message
  Timer& copyProgress;
  Timer& saveToPcTimeout;
  Timer& saveAllTimeout;
  // The save dialogs' deferred openings, which a closed link never reaches.
  Timer& saveToPcDialog;
  Timer& saveAllDialog;
};

}  // namespace z9k
