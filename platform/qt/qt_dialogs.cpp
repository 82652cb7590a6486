#include "platform/qt/qt_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace z9k::qt {

void QtDialogs::doShowMessage(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Z9K"), QString::fromStdString(text),
                  QMessageBox::Ok, parent_);
  box.exec();
}

std::optional<std::string> QtDialogs::doRunFileDialog(const FileDialogRequest& request) {
  QFileDialog dialog(parent_);
  // Qt's own dialog: its modal loop behaves the same on every desktop.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilter(QString::fromStdString(request.filter) + QStringLiteral(" (*)"));
  const bool save = request.kind == FileDialogRequest::Kind::Save;
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // An open dialog accepts a name that does not exist; reading it then fails.
  dialog.setFileMode(QFileDialog::AnyFile);
  if (!request.fileName.empty()) dialog.selectFile(QString::fromStdString(request.fileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

}  // namespace z9k::qt
