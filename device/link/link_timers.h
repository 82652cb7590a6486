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
  Timer meterPoll;    // asks for the levels
  Timer sendScan;     // picks the next pending slot
  Timer frameWrite;   // writes the picked slot's frame
  Timer pollRestart;  // after a write, starts the poll and the scan again

  // Connection and watchdogs.
  Timer portListRefresh;   // re-lists the ports while none is open
  Timer connectProgress;   // moves the wait panel's bar while connecting
  Timer identityTimeout;   // no byte at all came after the identity request
  Timer wrongDeviceClose;  // closes the link on another device's identity
  Timer handshakeTimeout;  // no byte came after the program request
  Timer programRetry;      // asks for the program once more
  Timer namesRetry;        // asks for the preset names once more
  Timer retryTimeout;      // the request asked again went unanswered too
  Timer replyWatchdog;     // polls go unanswered: the link is lost
  Timer portStateSample;   // reports whether the port is open
  // Bounds the wait for a whole identity reply, whatever stray bytes arrive.
  Timer identityWait;
  // Shows the password-change notice outside the receive handler.
  Timer passwordNotice;
  // Runs the dispatcher again on a whole frame a call left at the front, which
  // no new bytes may come to wake.
  Timer dispatchAgain;
  // Ends the link whose port broke under a transfer, outside the handler that
  // found it broken.
  Timer brokenPortClose;
};

}  // namespace z9k
