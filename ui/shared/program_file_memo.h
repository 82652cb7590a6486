// The program files through the window's hidden memo, which holds the lines
// a save writes and a load reads, with the memo's rules: a line ends at its
// first zero byte, and reading one yields at most its first 4096 characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "device/files/program_files.h"
#include "platform/controls/memo.h"
#include "platform/dialogs/dialogs.h"

namespace z9k {

// The memo's lines into the file; the system's error text when it cannot be written.
std::optional<std::string> saveMemoLines(const Memo& memo, const std::string& path);

// Replaces the memo's lines by the file's; on Unfit or Failed the memo is
// left as it was.
FileLoad loadMemoLines(Memo& memo, const std::string& path);

// The lines as the memo gives them, joined with nothing between, one byte a character.
std::string joinedMemoLines(const Memo& memo);

// "Save To PC" once the program reply has come: on OK the memo holds the reply
// as its only line and the file is written; a failure shows the system's text.
void saveProgramFile(Dialogs& dialogs, FileDialog& dialog, Memo& memo, std::string_view replyHex);

// "Save All Group" once the thirtieth dump is in the memo: on OK its lines go
// to the file.
void saveAllProgramsFile(Dialogs& dialogs, FileDialog& dialog, const Memo& memo);

// What a load read from the chosen file.
struct ProgramFileText {
  std::string joined;  // empty when the file holds no text or could not be read
  bool unfit = false;  // the file is reported as damaged, whatever its text
};

// The loads' reading of the chosen file: its joined lines; the system's error
// text has been shown when it could not be read.
ProgramFileText readProgramFileText(Dialogs& dialogs, Memo& memo, const std::string& path);

}  // namespace z9k
