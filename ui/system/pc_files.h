// "Save To PC", "Load From PC", "Save All Group" and "Load All Group": the
// page's side of the program files, which the file code reads and writes.
#pragma once

#include <string_view>

#include "ui/system/system_services.h"

namespace z9k {

inline constexpr const char* kFileDamaged = "文件已损坏";
inline constexpr const char* kFileDamagedPair = "文件已损坏！";
inline constexpr const char* kAllFileDamaged = "File damaged.";

// Every pair of the text, from its first character, is two hexadecimal digits.
bool AllPairsHex(std::string_view text);

class PcFiles {
 public:
  // Binds the four buttons and Timer56, Timer13 and Timer14.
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

 private:
  // The chosen file's joined lines, or that it is no program file; empty on
  // cancel or after a read error.
  ProgramFileText readChosen(FileDialog& dialog);
  void write(Bytes frame);
  ProgressBar& progress();

  SystemServices& s_;
};

}  // namespace z9k
