// The wait panel of a channel copy, up while the copied values drain through
// the send queue: long enough (2.4 s) to be read, never longer than 8 s, so a
// queue that keeps refilling cannot hold the window.
#pragma once

#include "ui/system/system_services.h"

namespace z9k {

class CopyWait {
 public:
  // Binds the copy progress timer.
  explicit CopyWait(SystemServices& s);
  CopyWait(const CopyWait&) = delete;
  CopyWait& operator=(const CopyWait&) = delete;

  // False, with nothing shown, while the port is closed.
  bool begin();
  void copyProgressFired();
  void end();

 private:
  SystemServices& s_;
};

}  // namespace z9k
