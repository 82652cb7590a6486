#include "ui/system/system_timers.h"

namespace z9k {

SystemTimers::SystemTimers(TimerService& s, Dialogs& dialogs)
    : Timer22(s, "Timer22", 8000),
      Timer38(s, "Timer38", 400),
      Timer89(s, "Timer89", 400),
      Timer56(s, "Timer56", 400),
      Timer13(s, "Timer13", 700),
      Timer14(s, "Timer14", 1000),
      Timershow(s, "Timershow", 10),
      Timer789(s, "Timer789", 400),
      saveToPcTimeout(s, "saveToPcTimeout", 2000),
      saveAllTimeout(s, "saveAllTimeout", 16000),
      saveToPcDialog(s, "saveToPcDialog", 10),
      saveAllDialog(s, "saveAllDialog", 10),
      dialogs_(dialogs) {
  Timershow.onTimer = [this] { TimershowTimer(); };
}

void SystemTimers::TimershowTimer() {
  Timershow.stop();
  dialogs_.showMessage(kPasswordMismatch);
}

}  // namespace z9k
