// The System page's timers that the link stops or starts.
#pragma once

#include "platform/time/timer.h"

namespace z9k {

struct TransferTimers {
  Timer& Timer22;  // recall time-out
  Timer& Timer38;  // recall progress
  Timer& Timer89;
  Timer& Timer56;
  Timer& Timer13;
  Timer& Timer14;
  Timer& Timershow;  // the unlock refusal's message
  Timer& Timer789;   // channel copy progress
  Timer& saveToPcTimeout;
  Timer& saveAllTimeout;
};

}  // namespace z9k
