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
  // Channel indexes S and T; outputs are 1..8 where only outputs take part.
  void copyGain(int S, int T);
  void copyPolarity(int s, int t);
  void copyEq(int S, int T);
  void copyLimiter(int s, int t);
  void copyDelay(int S, int T);
  void copyRoute(int s, int t);
  void copyCrossovers(int s, int t);
  // Applies the source field's number to the target field when their texts differ.
  void copyUnitText(const std::string& prefix, int first, int S, int T);

  template <class T>
  T& control(const std::string& prefix, int number) {
    return s_.form.get<T>(prefix + std::to_string(number));
  }

  SystemServices& s_;
};

}  // namespace z9k
