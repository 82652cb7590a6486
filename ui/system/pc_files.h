// "Save To PC", "Load From PC", "Save All Group" and "Load All Group": the
// page's side of the program files, which the file code reads and writes.
#pragma once

#include <string_view>

#include "ui/shared/program_file_memo.h"
#include "ui/system/system_services.h"

namespace z9k {

inline constexpr const char* kFileDamaged = "文件已损坏";
inline constexpr const char* kFileDamagedPair = "文件已损坏！";
inline constexpr const char* kAllFileDamaged = "File damaged.";
inline constexpr const char* kSaveAllOvertime = "Overtime,Please try again";

// Every pair of the text, from its first character, is two hexadecimal digits.
bool allPairsHex(std::string_view text);

class PcFiles {
 public:
  // Binds the four buttons, the load progress, the all-programs request and
  // upload timers and the saves' time-outs and dialog timers.
  explicit PcFiles(SystemServices& s);
  PcFiles(const PcFiles&) = delete;
  PcFiles& operator=(const PcFiles&) = delete;

  void saveToPcClicked();
  void loadFromPcClicked();
  void saveAllToPcClicked();
  void loadAllFromPcClicked();
  void loadProgressFired();
  void saveAllRequestFired();
  void loadAllUploadFired();
  void saveToPcTimeoutFired();
  void saveAllTimeoutFired();
  void saveToPcDialogDelayFired();
  void saveAllDialogDelayFired();

  // The dispatcher took the reply that "Save To PC" waits for, or the last of
  // the thirty stored programs: the save dialog opens shortly after.
  void programReplyTaken(const std::string& replyHex);
  void allProgramsTaken();

 private:
  enum class Upload { Written, LinkGone, WriteFailed };

  // The chosen file's joined lines, or that it is no program file; empty on
  // cancel or after a read error.
  ProgramFileText readChosen(FileDialog& dialog);
  bool write(Bytes frame);
  // Header, pause, loadedImageHex's image, with polling held by the caller;
  // a failed write has closed the link with its message.
  Upload upload(std::uint64_t onLink, Bytes header, int pauseMs);

  SystemServices& s_;
  std::string replyToSave_;
  // The link each save dialog's reply came on, where polling resumes.
  std::uint64_t saveToPcLink_ = 0;
  std::uint64_t saveAllLink_ = 0;
};

}  // namespace z9k
