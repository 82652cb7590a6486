/*
 * Plays the user at a dialog: records the call, lets virtual time pass and returns the scripted
 * answer.
 */
#include "testing/scripted_dialogs.h"

#include "platform/time/event_pump.h"

namespace z9k {

void ScriptedDialogs::stayOpen(std::uint32_t ms) {
  if (pump_ && ms > 0) pump_->runFor(ms);
}

void ScriptedDialogs::doShowMessage(const std::string& text) {
  messages_.push_back(text);
  stayOpen(messageOpenMs_);
}

std::optional<std::string> ScriptedDialogs::doRunFileDialog(const FileDialogRequest& request) {
  fileDialogs_.push_back(request);
  if (answers_.empty()) return std::nullopt;
  // Taken off the queue before time passes, since a handler run meanwhile may open another file
  // dialog.
  Answer a = std::move(answers_.front());
  answers_.pop_front();
  stayOpen(a.openMs);
  return a.path;
}

}  // namespace z9k
