// The wait of every channel copy: the panel goes up with the copy and comes
// down once the send queue has taken every pending message, after 2.4 s at
// the earliest and 8 s at the latest.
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
  void copyProgressTicked();
  void end();

 private:
  bool anyPending() const;

  SystemServices& s_;
};

}  // namespace z9k
