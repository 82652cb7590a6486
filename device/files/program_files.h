// The program files on the PC: their four dialogs, writing lines each with
// CR LF, and reading a file's lines back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs/dialogs.h"

namespace z9k {

// Each dialog offers the name last chosen in it; none adds an extension.
struct ProgramFileDialogs {
  FileDialog SaveDialog2{FileDialogRequest::Kind::Save, "Pro_Z9K", "Pro_Z9K"};
  FileDialog SaveDialog1{FileDialogRequest::Kind::Save, "Vaskel_All_data", "Pro_AllGroup_Data"};
  FileDialog OpenDialog2{FileDialogRequest::Kind::Open, "", "Pro_Z9K"};
  FileDialog OpenDialog1{FileDialogRequest::Kind::Open, "", "Pro_AllGroup_Data"};
};

// Files are 8-bit text and lines are UTF-8: every byte is one Latin-1 character.
std::string FileBytesAsText(std::string_view bytes);

// Creates or overwrites the file with every line, each followed by CR LF, one
// byte a character. The system's error text when it cannot be written.
std::optional<std::string> SaveLines(const std::vector<std::string>& lines,
                                     const std::string& path);

// Replaces the lines by the file's: the text ends at its first zero byte and
// splits at CR LF, CR or LF. The system's error text when it cannot be read.
std::optional<std::string> LoadLines(std::vector<std::string>& lines, const std::string& path);

// The lines joined with nothing between, one byte a character.
std::string JoinedLines(const std::vector<std::string>& lines);

}  // namespace z9k
