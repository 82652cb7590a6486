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

  TransferTimers refs() {
    return {Timer22, Timer38,   Timer89,  Timer56,         Timer13,
            Timer14, Timershow, Timer789, saveToPcTimeout, saveAllTimeout};
  }
  void TimershowTimer();

  Timer Timer22;  // recall time-out
  Timer Timer38;  // recall progress
  Timer Timer89;  // store progress
  Timer Timer56;
  Timer Timer13;  // one stored-program request after another
  Timer Timer14;  // one stored-program upload after another
  Timer Timershow;
  Timer Timer789;  // channel copy progress and end
  // No program reply for "Save To PC", or a stored program missing for "Save All Group".
  Timer saveToPcTimeout;
  Timer saveAllTimeout;
  // The save dialogs open from these, outside the receive handler.
  Timer saveToPcDialog;
  Timer saveAllDialog;

 private:
  Dialogs& dialogs_;
};

}  // namespace z9k
