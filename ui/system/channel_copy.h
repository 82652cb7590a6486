// "Input channel Copy" and "Output channel Copy": the chosen settings of one
// channel written into another channel's controls and model, then committed
// through the target's own handlers, so every value goes out by the send queue.
#pragma once

#include "ui/system/copy_wait.h"
#include "ui/system/system_services.h"

namespace z9k {

class ChannelCopy {
 public:
  // Binds both groups' "OK".
  explicit ChannelCopy(SystemServices& s);
  ChannelCopy(const ChannelCopy&) = delete;
  ChannelCopy& operator=(const ChannelCopy&) = delete;

  void inputCopyClicked();   // inputs: gain with mute, EQ, delay
  void outputCopyClicked();  // outputs: also polarity, limiter, route, crossovers

  CopyWait wait;

 private:
  // Channels by index 0..11; outputs by number 1..8 where only outputs take part.
  void copyGain(int sourceChannel, int targetChannel);
  void copyPolarity(int sourceOutput, int targetOutput);
  void copyEq(int sourceChannel, int targetChannel);
  void copyLimiter(int sourceOutput, int targetOutput);
  void copyDelay(int sourceChannel, int targetChannel);
  void copyRoute(int sourceOutput, int targetOutput);
  void copyCrossovers(int sourceOutput, int targetOutput);
  // Applies the source field's number to the target field when their texts differ.
  void copyFieldNumber(Edit& source, Edit& target);

  SystemServices& s_;
};

}  // namespace z9k
