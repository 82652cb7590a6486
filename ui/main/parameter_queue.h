// What the channel pages need of the send queue: one builder per parameter,
// each of which queues a frame only while the port is open.
#pragma once

namespace z9k {

class ParameterQueue {
 public:
  virtual ~ParameterQueue() = default;
  virtual void QueueGainMessage(int channel) = 0;    // 0..11
  virtual void QueueDelayMessage(int channel) = 0;   // 0..11
  virtual void QueueLimiterMessage(int output) = 0;  // 1..8
  virtual void QueueRouteMessage() = 0;
};

}  // namespace z9k

namespace z9k {

// Hands each call to the queue the window is given, nothing before that.
class ParameterQueueRelay final : public ParameterQueue {
 public:
  void setTarget(ParameterQueue* target) { target_ = target; }
  void QueueGainMessage(int channel) override {
    if (target_) target_->QueueGainMessage(channel);
  }
  void QueueDelayMessage(int channel) override {
    if (target_) target_->QueueDelayMessage(channel);
  }
  void QueueLimiterMessage(int output) override {
    if (target_) target_->QueueLimiterMessage(output);
  }
  void QueueRouteMessage() override {
    if (target_) target_->QueueRouteMessage();
  }

 private:
  ParameterQueue* target_ = nullptr;
};

}  // namespace z9k
