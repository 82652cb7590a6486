// The program's dialogs: Qt's modal message box and file dialogs, which keep
// timers and posted notifications running while they are open.
#pragma once

#include "platform/dialogs/dialogs.h"

class QWidget;

namespace z9k::qt {

class QtDialogs final : public Dialogs {
 public:
  explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void setParent(QWidget* parent) { parent_ = parent; }

 protected:
  void doShowMessage(const std::string& text) override;
  std::optional<std::string> doRunFileDialog(const FileDialogRequest& request) override;

 private:
  QWidget* parent_;
};

}  // namespace z9k::qt
