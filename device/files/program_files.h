// The program files on the PC: their four dialogs, writing the memo's lines
// each with CR LF, and reading a file's lines back through the memo.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/controls/memo.h"
#include "platform/dialogs/dialogs.h"

namespace z9k {

// Each dialog offers the name last chosen in it; none adds an extension.
struct ProgramFileDialogs {
  FileDialog saveProgram{FileDialogRequest::Kind::Save, "Pro_Z9K", "Pro_Z9K"};
  FileDialog saveAllPrograms{FileDialogRequest::Kind::Save, "Vaskel_All_data", "Pro_AllGroup_Data"};
  FileDialog loadProgram{FileDialogRequest::Kind::Open, "", "Pro_Z9K"};
  FileDialog loadAllPrograms{FileDialogRequest::Kind::Open, "", "Pro_AllGroup_Data"};
};

// Creates or overwrites the file with every line, each followed by CR LF, one
// byte a character. The system's error text when it cannot be written.
std::optional<std::string> SaveMemoLines(const Memo& memo, const std::string& path);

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

// Replaces the memo's lines by the file's: the text ends at its first zero byte
// and splits at CR LF, CR or LF. Only a regular file is read, and never more than
// the bound, so no file can block or exhaust the program. On Unfit or Failed the
// memo is left as it was.
FileLoad LoadMemoLines(Memo& memo, const std::string& path);

// The lines as the memo gives them (at most 4096 characters each), joined with
// nothing between, one byte a character.
std::string JoinedMemoLines(const Memo& memo);

// "Save To PC" once the program reply has come: on OK the memo holds the reply
// as its only line and the file is written; a failure shows the system's text.
void SaveProgramFile(Dialogs& dialogs, FileDialog& dialog, Memo& memo, std::string_view replyHex);

// "Save All Group" once the thirtieth dump is in the memo: on OK its lines go
// to the file.
void SaveAllProgramsFile(Dialogs& dialogs, FileDialog& dialog, const Memo& memo);

// What a load read from the chosen file.
struct ProgramFileText {
  std::string joined;  // empty when the file holds no text or could not be read
  bool unfit = false;  // the file is reported as damaged, whatever its text
};

// The loads' reading of the chosen file: its joined lines; the system's error
// text has been shown when it could not be read.
ProgramFileText ReadProgramFileText(Dialogs& dialogs, Memo& memo, const std::string& path);

}  // namespace z9k
