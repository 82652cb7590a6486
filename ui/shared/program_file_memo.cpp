#include "ui/shared/program_file_memo.h"

#include <vector>

namespace z9k {

std::optional<std::string> SaveMemoLines(const Memo& memo, const std::string& path) {
  return SaveLines(memo.lines(), path);
}

FileLoad LoadMemoLines(Memo& memo, const std::string& path) {
  std::vector<std::string> lines;
  if (FileLoad load = LoadLines(lines, path); load.outcome != FileLoad::Outcome::Loaded) {
    return load;
  }
  memo.clear();
  for (const std::string& line : lines) memo.add(line);
  return {};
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

ProgramFileText ReadProgramFileText(Dialogs& dialogs, Memo& memo, const std::string& path) {
  const FileLoad load = LoadMemoLines(memo, path);
  switch (load.outcome) {
    case FileLoad::Outcome::Loaded:
      return {JoinedMemoLines(memo), false};
    case FileLoad::Outcome::Unfit:
      return {"", true};
    case FileLoad::Outcome::Failed:
      dialogs.showMessage(load.error);
      break;
  }
  return {};
}

}  // namespace z9k
