// The timers of the device link on the window's timer service, with their
// names and intervals; their handlers are bound by the link that owns them.
#pragma once

#include "platform/time/timer.h"

namespace z9k {

struct LinkTimers {
  explicit LinkTimers(TimerService& s);
  LinkTimers(const LinkTimers&) = delete;
  LinkTimers& operator=(const LinkTimers&) = delete;

  // The send queue and the meter poll.
  Timer Timer1;
  Timer sendTimer;
  Timer Timer7;
  Timer Timer4;

  // Connection and watchdogs.
  Timer refurbish;
  Timer Timer6;
  Timer chcon3;
  Timer chcon4;
  Timer chcon;
  Timer chcon112;
  Timer chcon188;
  Timer chcon189;
  Timer intimer;
  Timer Timer389;
  // Bounds the wait for a whole identity reply, whatever stray bytes arrive.
  Timer identityWait;
  // Shows the password-change notice outside the receive handler.
  Timer passwordNotice;
  // Runs the dispatcher again on a whole frame a call left at the front, which
  // no new bytes may come to wake.
  Timer dispatchAgain;
};

}  // namespace z9k
