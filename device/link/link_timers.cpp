/*
 * Builds every link timer on one shared service, so intervals that run against each other can be
 * compared in one place.
 */
#include "device/link/link_timers.h"

namespace z9k {

// A good identity starts handshakeTimeout (800) and programRetry (2000) together. Any dispatch
// stops the first, so the second still covers a reply that began but stayed incomplete.
LinkTimers::LinkTimers(TimerService& s)
    : meterPoll(s, "meterPoll", 500),
      sendScan(s, "sendScan", 10),
      frameWrite(s, "frameWrite", 200),
      pollRestart(s, "pollRestart", 300),
      portListRefresh(s, "portListRefresh", 2000, true),
      connectProgress(s, "connectProgress", 300),
      identityTimeout(s, "identityTimeout", 800),
      wrongDeviceClose(s, "wrongDeviceClose", 10),
      handshakeTimeout(s, "handshakeTimeout", 800),
      programRetry(s, "programRetry", 2000),
      namesRetry(s, "namesRetry", 4000),
      retryTimeout(s, "retryTimeout", 2000),
      replyWatchdog(s, "replyWatchdog", 4000),
      portStateSample(s, "portStateSample", 500, true),
      identityWait(s, "identityWait", 2000),
      passwordNotice(s, "passwordNotice", 10),
      dispatchAgain(s, "dispatchAgain", 10),
      brokenPortClose(s, "brokenPortClose", 10) {}

}  // namespace z9k
