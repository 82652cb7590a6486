// What the device link asks of the main window and of the pages it does not
// own: window operations, the refresh halves, the file saves, and the System
// page's transfer timers it must stop or start.
#pragma once

#include <string>

#include "platform/time/timer.h"

namespace z9k {

class LinkWindow {
 public:
  virtual ~LinkWindow() = default;

  virtual void ShowWaitPanel(bool withTopBar) = 0;
  virtual void HideWaitPanel(bool withTopBar) = 0;
  // Ends the program; nothing is shown after it.
  virtual void Close() = 0;
  virtual void ShowLockScreen() = 0;
  virtual void HideLockScreen() = 0;

  // The control refresh from a program taken in, before and after the EQ and
  // crossover codes are joined and clamped; the port flag is clear meanwhile.
  virtual void RefreshControlsFirstHalf() = 0;
  virtual void RefreshControlsSecondHalf() = 0;

  // "Save To PC": offer the single-program file for this reply text and write
  // it, then resume polling, all after the receive handler has returned.
  virtual void SaveProgramFile(const std::string& replyHex) = 0;
  // "Save All Group": the same for the all-programs file of the memo's lines.
  virtual void SaveAllProgramsFile() = 0;

  // The "Save To Device" list's change handler.
  virtual void storeSlotChanged() = 0;
};

// The System page's timers that the link stops or starts.
struct TransferTimers {
  Timer& recallTimeout;
  Timer& recallProgress;
  Timer& storeProgress;
  Timer& loadProgress;
  Timer& saveAllRequestTimer;
  Timer& loadAllUploadTimer;
  Timer& unlockRefusal;  // the unlock refusal's message
  Timer& copyProgress;
  Timer& saveToPcTimeout;
  Timer& saveAllTimeout;
};

}  // namespace z9k
