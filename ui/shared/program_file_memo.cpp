#include "ui/shared/program_file_memo.h"

#include <vector>

namespace z9k {

std::optional<std::string> SaveMemoLines(const Memo& memo, const std::string& path) {
  return SaveLines(memo.lines(), path);
}

std::optional<std::string> LoadMemoLines(Memo& memo, const std::string& path) {
  std::vector<std::string> lines;
  if (auto error = LoadLines(lines, path)) return error;
  memo.clear();
  for (const std::string& line : lines) memo.add(line);
  return std::nullopt;
}

std::string JoinedMemoLines(const Memo& memo) {
  std::vector<std::string> lines;
  for (int i = 0; i < memo.count(); ++i) lines.push_back(memo.line(i));
  return JoinedLines(lines);
}

void SaveProgramFile(Dialogs& dialogs, FileDialog& dialog, Memo& memo, std::string_view replyHex) {
  if (!dialog.execute(dialogs)) return;
  memo.clear();
  memo.add(FileBytesAsText(replyHex));
  if (auto error = SaveMemoLines(memo, dialog.fileName())) dialogs.showMessage(*error);
}

void SaveAllProgramsFile(Dialogs& dialogs, FileDialog& dialog, const Memo& memo) {
  if (!dialog.execute(dialogs)) return;
  if (auto error = SaveMemoLines(memo, dialog.fileName())) dialogs.showMessage(*error);
}

std::optional<std::string> ReadProgramFileText(Dialogs& dialogs, Memo& memo,
                                               const std::string& path) {
  if (auto error = LoadMemoLines(memo, path)) {
    dialogs.showMessage(*error);
    return std::nullopt;
  }
  return JoinedMemoLines(memo);
}

}  // namespace z9k
