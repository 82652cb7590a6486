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
std::optional<std::string> SaveMemoLines(const Memo& memo, const std::string& path);

// Replaces the memo's lines by the file's; the system's error text, with the
// memo untouched, when it cannot be read.
std::optional<std::string> LoadMemoLines(Memo& memo, const std::string& path);

// The lines as the memo gives them, joined with nothing between, one byte a character.
std::string JoinedMemoLines(const Memo& memo);

// "Save To PC" once the program reply has come: on OK the memo holds the reply
// as its only line and the file is written; a failure shows the system's text.
void SaveProgramFile(Dialogs& dialogs, FileDialog& dialog, Memo& memo, std::string_view replyHex);

// "Save All Group" once the thirtieth dump is in the memo: on OK its lines go
// to the file.
void SaveAllProgramsFile(Dialogs& dialogs, FileDialog& dialog, const Memo& memo);

// The loads' reading of the chosen file: its joined lines, or nothing once the
// system's error text has been shown.
std::optional<std::string> ReadProgramFileText(Dialogs& dialogs, Memo& memo,
                                               const std::string& path);

}  // namespace z9k
