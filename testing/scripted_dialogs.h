// Dialogs for tests and benchmarks: every text and dialog is recorded, file
// dialogs answer from a script, and virtual time may pass while a dialog is "open".
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs/dialogs.h"

namespace z9k {

class EventPump;

class ScriptedDialogs final : public Dialogs {
 public:
  struct Answer {
    std::optional<std::string> path;  // nothing: the user cancels
    std::uint32_t openMs = 0;         // how long the dialog stays open
  };

  // With a pump, time passes while a dialog is open and timers and posted
  // notifications run meanwhile, as in a modal loop.
  explicit ScriptedDialogs(EventPump* pump = nullptr) : pump_(pump) {}

  void answerNext(Answer a) { answers_.push_back(std::move(a)); }
  void setMessageOpenMs(std::uint32_t ms) { messageOpenMs_ = ms; }

  const std::vector<std::string>& messages() const { return messages_; }
  const std::vector<FileDialogRequest>& fileDialogs() const { return fileDialogs_; }
  void clear() {
    messages_.clear();
    fileDialogs_.clear();
  }

 protected:
  void doShowMessage(const std::string& text) override;
  std::optional<std::string> doRunFileDialog(const FileDialogRequest& request) override;

 private:
  void stayOpen(std::uint32_t ms);

  EventPump* pump_;
  std::deque<Answer> answers_;
  std::uint32_t messageOpenMs_ = 0;
  std::vector<std::string> messages_;
  std::vector<FileDialogRequest> fileDialogs_;
};

}  // namespace z9k
