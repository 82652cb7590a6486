// What the channel pages need of the send queue: one builder per parameter,
// each of which queues a frame only while the port is open.
#pragma once

namespace z9k {

class ParameterQueue {
 public:
  virtual ~ParameterQueue() = default;
  virtual void queueGainMessage(int channel) = 0;    // 0..11
  virtual void queueDelayMessage(int channel) = 0;   // 0..11
  virtual void queueLimiterMessage(int output) = 0;  // 1..8
  virtual void queueRouteMessage() = 0;
};

}  // namespace z9k
