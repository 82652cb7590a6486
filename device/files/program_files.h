// The program files on the PC: their four dialogs, writing lines each with
// CR LF, and reading a file's lines back.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs/dialogs.h"

namespace z9k {

// Each dialog offers the name last chosen in it; none adds an extension.
struct ProgramFileDialogs {
  FileDialog saveProgram{FileDialogRequest::Kind::Save, "Pro_Z9K", "Pro_Z9K"};
  FileDialog saveAllPrograms{FileDialogRequest::Kind::Save, "Vaskel_All_data", "Pro_AllGroup_Data"};
  FileDialog loadProgram{FileDialogRequest::Kind::Open, "", "Pro_Z9K"};
  FileDialog loadAllPrograms{FileDialogRequest::Kind::Open, "", "Pro_AllGroup_Data"};
};

// Files are 8-bit text and lines are UTF-8: every byte is one Latin-1 character.
std::string fileBytesAsText(std::string_view bytes);

// Creates or replaces the file with every line, each followed by CR LF, one
// byte a character; a file that cannot be written whole is left as it was.
// The system's error text when it cannot be written.
std::optional<std::string> saveLines(const std::vector<std::string>& lines,
                                     const std::string& path);

// The most text a load reads: far above the 40,200 bytes of an all-programs file.
inline constexpr std::size_t kMaxProgramFileText = std::size_t{1} << 20;

// How reading a program file ended.
struct FileLoad {
  enum class Outcome {
    Loaded,
    Unfit,   // text above kMaxProgramFileText, or a FIFO, socket or device
    Failed,  // the system's error text is in error
  };
  Outcome outcome = Outcome::Loaded;
  std::string error;
  bool operator==(const FileLoad&) const = default;
};

// Replaces the lines by the file's: the text ends at its first zero byte and
// splits at CR LF, CR or LF. Only a regular file is read, and never more than
// the bound, so no file can block or exhaust the program. On Unfit or Failed
// the lines are left as they were.
FileLoad loadLines(std::vector<std::string>& lines, const std::string& path);

// The lines joined with nothing between, one byte a character.
std::string joinedLines(const std::vector<std::string>& lines);

}  // namespace z9k
