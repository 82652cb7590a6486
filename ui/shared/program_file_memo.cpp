/*
 * Moves program text between the memo and a file and shows the system's error text when that
 * fails. A save asks the file dialog first, so a cancel ends it before the memo or the disk is
 * touched; a load gets its path from the caller.
 */
#include "ui/shared/program_file_memo.h"

#include <vector>

namespace z9k {

std::optional<std::string> saveMemoLines(const Memo& memo, const std::string& path) {
  return saveLines(memo.lines(), path);
}

FileLoad loadMemoLines(Memo& memo, const std::string& path) {
  std::vector<std::string> lines;
  if (FileLoad load = loadLines(lines, path); load.outcome != FileLoad::Outcome::Loaded) {
    return load;
  }
  memo.clear();
  for (const std::string& line : lines) memo.add(line);
  return {};
}

std::string joinedMemoLines(const Memo& memo) {
  std::vector<std::string> lines;
  // Goes through line(i), so the memo's limit on reading a line applies here, while a save takes
  // lines().
  for (int i = 0; i < memo.count(); ++i) lines.push_back(memo.line(i));
  return joinedLines(lines);
}

void saveProgramFile(Dialogs& dialogs, FileDialog& dialog, Memo& memo, std::string_view replyHex) {
  if (!dialog.execute(dialogs)) return;
  memo.clear();
  memo.add(fileBytesAsText(replyHex));
  if (auto error = saveMemoLines(memo, dialog.fileName())) dialogs.showMessage(*error);
}

void saveAllProgramsFile(Dialogs& dialogs, FileDialog& dialog, const Memo& memo) {
  if (!dialog.execute(dialogs)) return;
  if (auto error = saveMemoLines(memo, dialog.fileName())) dialogs.showMessage(*error);
}

ProgramFileText readProgramFileText(Dialogs& dialogs, Memo& memo, const std::string& path) {
  const FileLoad load = loadMemoLines(memo, path);
  switch (load.outcome) {
    case FileLoad::Outcome::Loaded:
      return {joinedMemoLines(memo), false};
    case FileLoad::Outcome::Unfit:
      return {"", true};
    case FileLoad::Outcome::Failed:
      dialogs.showMessage(load.error);
      break;
  }
  // Reached after a failed read: empty text and not unfit, the same result as for a file without
  // text.
  return {};
}

}  // namespace z9k
