// "Save To PC", "Load From PC", "Save All Group" and "Load All Group": the
// page's side of the program files, which the file code reads and writes.
#pragma once

#include <string_view>

#include "ui/system/system_services.h"

namespace z9k {

inline constexpr const char* kFileDamaged = "文件已损坏";
inline constexpr const char* kFileDamagedPair = "文件已损坏！";
inline constexpr const char* kAllFileDamaged = "File damaged.";
inline constexpr const char* kSaveAllOvertime = "Overtime,Please try again";

// Every pair of the text, from its first character, is two hexadecimal digits.
bool AllPairsHex(std::string_view text);

class PcFiles {
 public:
  // Binds the four buttons, Timer56, Timer13, Timer14 and the saves' time-outs
  // and dialog timers.
  explicit PcFiles(SystemServices& s);
  PcFiles(const PcFiles&) = delete;
  PcFiles& operator=(const PcFiles&) = delete;

  void RzButton84Click();  // Save To PC
  void RzButton85Click();  // Load From PC
  void btn4Click();        // Save All Group
  void btn5Click();        // Load All Group
  void Timer56Timer();
  void Timer13Timer();
  void Timer14Timer();
  void saveToPcTimeoutTimer();
  void saveAllTimeoutTimer();
  void saveToPcDialogTimer();
  void saveAllDialogTimer();

  // The dispatcher took the reply that "Save To PC" waits for, or the last of
  // the thirty stored programs: the save dialog opens shortly after.
  void ProgramReplyTaken(const std::string& replyHex);
  void AllProgramsTaken();

 private:
  enum class Upload { kWritten, kLinkGone, kWriteFailed };

  // The chosen file's joined lines, or that it is no program file; empty on
  // cancel or after a read error.
  ProgramFileText readChosen(FileDialog& dialog);
  bool write(Bytes frame);
  ProgressBar& progress();
  // Header, pause, LoadedImageHex's image, with polling held by the caller;
  // a failed write has closed the link with its message.
  Upload upload(std::uint64_t onLink, Bytes header, int pauseMs);

  SystemServices& s_;
  std::string replyToSave_;
  // The link each save dialog's reply came on, where polling resumes.
  std::uint64_t saveToPcLink_ = 0;
  std::uint64_t saveAllLink_ = 0;
};

}  // namespace z9k
