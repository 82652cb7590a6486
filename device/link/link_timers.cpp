#include "device/link/link_timers.h"

namespace z9k {

LinkTimers::LinkTimers(TimerService& s)
    : Timer1(s, "Timer1", 500),
      sendTimer(s, "sendTimer", 10),
      Timer7(s, "Timer7", 200),
      Timer4(s, "Timer4", 300),
      refurbish(s, "refurbish", 2000, true),
      Timer6(s, "Timer6", 300),
      chcon3(s, "chcon3", 800),
      chcon4(s, "chcon4", 10),
      chcon(s, "chcon", 800),
      chcon112(s, "chcon112", 2000),
      chcon188(s, "chcon188", 4000),
      chcon189(s, "chcon189", 2000),
      intimer(s, "intimer", 4000),
      Timer389(s, "Timer389", 500, true),
      identityWait(s, "identityWait", 2000),
      passwordNotice(s, "passwordNotice", 10),
      dispatchAgain(s, "dispatchAgain", 10) {}

}  // namespace z9k
