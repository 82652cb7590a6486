// Store and recall of the processor's own program slots, with the waits and
// retries that each of these round trips needs.
#pragma once

#include <string>
#include <string_view>

#include "ui/system/system_services.h"

namespace z9k {

inline constexpr const char* kRecallRetry = "请重试。";

class PresetTransfers {
 public:
  // Binds the two "OK" buttons, the mute option, the name field's click and
  // the store and recall timers.
  explicit PresetTransfers(SystemServices& s);
  PresetTransfers(const PresetTransfers&) = delete;
  PresetTransfers& operator=(const PresetTransfers&) = delete;

  void storeClicked();
  void recallClicked();
  void storeProgressFired();
  void recallProgressFired();
  void recallTimeoutFired();

 private:
  // The bytes a store sends for the name in the field.
  std::string nameBytes(std::string_view name, int slot) const;
  // One progress tick of a store or recall; true at the twentieth.
  bool progressTick();

  SystemServices& s_;
};

}  // namespace z9k
