#include "ui/system/pc_files.h"

#include "device/codec/hex_text.h"
#include "device/files/program_file_apply.h"
#include "device/files/program_upload.h"
#include "device/link/connection.h"
#include "device/link/message_builders.h"
#include "device/link/receive_dispatcher.h"

namespace z9k {

namespace {

constexpr int kRequestPauseMs = 50;
constexpr int kHeaderPauseMs = 100;
constexpr int kApplyWaitMs = 8000;
constexpr int kCheckPauseMs = 2;
constexpr int kLastUploadPauseMs = 1000;
constexpr int kProgressTicks = 20;
constexpr int kProgressStep = 5;
constexpr int kProgramStep = 3;
constexpr std::size_t kAllProgramsChars = kPresets * kDumpChars;
// Record k's image sits at characters 15..1334 of the text from here on.
constexpr std::size_t kRecordShift = 2;

bool isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

}  // namespace

bool allPairsHex(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    if (!isHexDigit(text[i]) || !isHexDigit(text[i + 1])) return false;
  }
  return text.size() % 2 == 0;
}

PcFiles::PcFiles(SystemServices& s) : s_(s) {
  auto bind = [this](Button& button, void (PcFiles::*handler)()) {
    button.onClick = [this, handler](Control*) { (this->*handler)(); };
  };
  SystemControls& c = s.controls;
  bind(c.saveToPcButton, &PcFiles::saveToPcClicked);
  bind(c.loadFromPcButton, &PcFiles::loadFromPcClicked);
  bind(c.saveAllToPcButton, &PcFiles::saveAllToPcClicked);
  bind(c.loadAllFromPcButton, &PcFiles::loadAllFromPcClicked);
  SystemTimers& t = s.timers;
  t.loadProgress.onTimer = [this] { loadProgressFired(); };
  t.saveAllRequest.onTimer = [this] { saveAllRequestFired(); };
  t.loadAllUpload.onTimer = [this] { loadAllUploadFired(); };
  t.saveToPcTimeout.onTimer = [this] { saveToPcTimeoutFired(); };
  t.saveAllTimeout.onTimer = [this] { saveAllTimeoutFired(); };
  t.saveToPcDialogDelay.onTimer = [this] { saveToPcDialogDelayFired(); };
  t.saveAllDialogDelay.onTimer = [this] { saveAllDialogDelayFired(); };
}

bool PcFiles::write(Bytes frame) {
  s_.model.link.transmitFrame = std::move(frame);
  return s_.serial.writeTransmitFrame();
}

ProgramFileText PcFiles::readChosen(FileDialog& dialog) {
  if (!dialog.execute(s_.dialogs)) return {};
  return readProgramFileText(s_.dialogs, s_.memo, dialog.fileName());
}

PcFiles::Upload PcFiles::upload(std::uint64_t onLink, Bytes header, int pauseMs) {
  // A frame picked before the line was taken goes out whole, ahead of the header.
  while (s_.queue.framePicked() && s_.serial.linkUp(onLink)) s_.serial.pauseWithMessages(1);
  if (!s_.serial.linkUp(onLink)) return Upload::LinkGone;
  // A link that closes in the pause writes the owed image before its port closes.
  bool written = writeUploadHeader(s_.model, s_.serial, std::move(header));
  if (written) {
    if (!s_.serial.pauseWhileUp(onLink, pauseMs)) return Upload::LinkGone;
    written = sendProgramImage(s_.model, s_.serial, s_.timers.loadAllUpload);
  }
  if (written) return Upload::Written;
  // The processor holds a header without its image, or a part of one.
  s_.connection.endWith(link_text::kLost);
  return Upload::WriteFailed;
}

void PcFiles::saveToPcClicked() {
  Model& m = s_.model;
  if (!s_.serial.linkUp()) return;
  const std::uint64_t onLink = s_.serial.linkId();
  s_.connection.transferBegan(Connection::Transfer::SaveToPc);
  // A frame picked before the click restarts no poll under the reply.
  s_.queue.takeLine();
  m.transfer.saveToPcPending = true;
  if (!s_.serial.pauseWhileUp(onLink, kRequestPauseMs)) return;
  s_.memo.clear();
  // The dispatcher hands the next program reply to the file; a request that
  // never went out has the link closed instead.
  if (!s_.writeDirect(messages::request(m.settings.deviceId, frames::Command::ProgramRequest)))
    return;
  s_.timers.saveToPcTimeout.stop();
  s_.timers.saveToPcTimeout.start();
}

void PcFiles::programReplyTaken(const std::string& replyHex) {
  s_.connection.transferEnded(Connection::Transfer::SaveToPc);
  s_.timers.saveToPcTimeout.stop();
  replyToSave_ = replyHex;
  saveToPcLink_ = s_.serial.linkId();
  s_.timers.saveToPcDialogDelay.start();
}

void PcFiles::saveToPcDialogDelayFired() {
  s_.timers.saveToPcDialogDelay.stop();
  saveProgramFile(s_.dialogs, s_.fileDialogs.saveProgram, s_.memo, replyToSave_);
  s_.resumePolling(saveToPcLink_);
}

void PcFiles::saveToPcTimeoutFired() {
  s_.timers.saveToPcTimeout.stop();
  s_.connection.transferEnded(Connection::Transfer::SaveToPc);
  // A reply that comes later is taken in like any other.
  s_.model.transfer.saveToPcPending = false;
  s_.resumePolling();
  s_.dialogs.showMessage(link_text::kTryAgain);
}

void PcFiles::loadFromPcClicked() {
  Model& m = s_.model;
  TransferState& tr = m.transfer;
  if (!s_.serial.linkUp()) return;
  const std::uint64_t onLink = s_.serial.linkId();
  // Nothing may reach the line between the header and the image.
  s_.queue.takeLine();
  tr.loadedImageHex.clear();
  s_.memo.clear();
  const ProgramFileText file = readChosen(s_.fileDialogs.loadProgram);
  tr.loadedImageHex = file.joined;
  // A link that closed under the dialog gave the line back.
  if (!s_.serial.linkUp(onLink)) return;
  const char* damaged = nullptr;
  if (file.unfit) {
    damaged = kFileDamaged;
  } else if (tr.loadedImageHex.empty()) {
    // Cancelled, empty or unreadable: nothing more to say.
  } else if (tr.loadedImageHex.size() != kProgramChars) {
    damaged = kFileDamaged;
  } else if (!allPairsHex(tr.loadedImageHex)) {
    damaged = kFileDamagedPair;
  } else {
    s_.connection.transferBegan(Connection::Transfer::LoadFromPc);
    s_.waitProgress.setPercent(0);
    s_.window.waitStarted(true);
    tr.progressTicks = 0;
    s_.timers.loadProgress.start();
    // Outside 1..29, so no stored-program upload follows.
    tr.presetUploadIndex = 0;
    if (upload(onLink, messages::programWriteHeader(m.settings.deviceId), kHeaderPauseMs) !=
        Upload::Written) {
      return;
    }
    // Edits still pending are dropped by the apply.
    s_.queue.giveBackLine();
    m.link.receiveHexBuffer = tr.loadedImageHex;
    applyProgramImageText(m, s_.window);
    m.link.receiveHexBuffer.clear();
    if (!s_.serial.pauseWhileUp(onLink, kApplyWaitMs)) return;
    s_.connection.transferEnded(Connection::Transfer::LoadFromPc);
    s_.window.waitEnded(true);
    s_.resumePolling(onLink);
    return;
  }
  s_.queue.giveBackLineAndResume(true);
  if (damaged) s_.dialogs.showMessage(damaged);
}

void PcFiles::loadProgressFired() {
  int& ticks = s_.model.transfer.progressTicks;
  ++ticks;
  s_.waitProgress.setPercent(kProgressStep * ticks);
  if (ticks >= kProgressTicks) s_.timers.loadProgress.stop();
}

void PcFiles::saveAllToPcClicked() {
  Model& m = s_.model;
  TransferState& tr = m.transfer;
  if (!s_.serial.linkUp()) return;
  const std::uint64_t onLink = s_.serial.linkId();
  s_.connection.transferBegan(Connection::Transfer::SaveAll);
  s_.queue.takeLine();
  if (!s_.serial.pauseWhileUp(onLink, kRequestPauseMs)) return;
  m.link.receiveHexBuffer.clear();
  tr.dumpRequestIndex = 0;
  tr.saveAllPending = true;
  tr.dumpCount = 0;
  // The top bar stays enabled, so the link can be closed if answers stop.
  s_.window.waitStarted(false);
  s_.memo.clear();
  s_.timers.saveAllRequest.start();
}

void PcFiles::saveAllRequestFired() {
  TransferState& tr = s_.model.transfer;
  // The answers collect in the receive buffer, which stays as it is.
  if (!write(messages::presetDumpRequestMessage(s_.model.settings.deviceId, tr.dumpRequestIndex)))
    return;
  ++tr.dumpRequestIndex;
  s_.waitProgress.setPercent(kProgramStep * tr.dumpRequestIndex);
  if (tr.dumpRequestIndex < kPresets) return;
  s_.timers.saveAllRequest.stop();
  // The dispatcher starts the bound again at every later dump.
  s_.timers.saveAllTimeout.stop();
  s_.timers.saveAllTimeout.start();
}

void PcFiles::allProgramsTaken() {
  s_.connection.transferEnded(Connection::Transfer::SaveAll);
  s_.timers.saveAllTimeout.stop();
  saveAllLink_ = s_.serial.linkId();
  s_.timers.saveAllDialogDelay.start();
}

void PcFiles::saveAllDialogDelayFired() {
  s_.timers.saveAllDialogDelay.stop();
  saveAllProgramsFile(s_.dialogs, s_.fileDialogs.saveAllPrograms, s_.memo);
  s_.resumePolling(saveAllLink_);
}

void PcFiles::saveAllTimeoutFired() {
  s_.timers.saveAllTimeout.stop();
  TransferState& tr = s_.model.transfer;
  if (!tr.saveAllPending) return;
  s_.connection.transferEnded(Connection::Transfer::SaveAll);
  tr.saveAllPending = false;
  tr.dumpCount = 0;
  s_.window.waitEnded(false);
  s_.resumePolling();
  s_.dialogs.showMessage(kSaveAllOvertime);
}

void PcFiles::loadAllFromPcClicked() {
  Model& m = s_.model;
  TransferState& tr = m.transfer;
  if (!s_.serial.linkUp()) return;
  const std::uint64_t onLink = s_.serial.linkId();
  s_.waitProgress.setPercent(0);
  // The queue keeps running until the first record's tick holds it.
  s_.linkTimers.meterPoll.stop();
  s_.linkTimers.replyWatchdog.stop();
  s_.memo.clear();
  tr.allGroupsText.clear();
  const ProgramFileText file = readChosen(s_.fileDialogs.loadAllPrograms);
  tr.allGroupsText = file.joined;
  if (!s_.serial.linkUp(onLink)) return;
  if (tr.allGroupsText.empty() && !file.unfit) {
    s_.linkTimers.meterPoll.start();
    return;
  }
  if (file.unfit || tr.allGroupsText.size() != kAllProgramsChars) {
    s_.linkTimers.meterPoll.start();
    s_.dialogs.showMessage(kAllFileDamaged);
    return;
  }
  s_.window.waitStarted(false);
  if (!s_.serial.pauseWhileUp(onLink, kCheckPauseMs)) return;
  if (!allPairsHex(tr.allGroupsText)) {
    s_.window.waitEnded(false);
    s_.linkTimers.meterPoll.start();
    s_.dialogs.showMessage(kAllFileDamaged);
    return;
  }
  s_.connection.transferBegan(Connection::Transfer::LoadAll);
  tr.presetUploadIndex = 0;
  s_.timers.loadAllUpload.start();
}

void PcFiles::loadAllUploadFired() {
  Model& m = s_.model;
  TransferState& tr = m.transfer;
  s_.timers.loadAllUpload.stop();
  s_.linkTimers.meterPoll.stop();
  s_.linkTimers.replyWatchdog.stop();
  const int k = tr.presetUploadIndex;
  const std::size_t from = kDumpChars * std::size_t(k) + kRecordShift;
  if (k < 0 || from >= tr.allGroupsText.size()) return;
  const std::uint64_t onLink = s_.serial.linkId();
  // From here until the record's image is out, nothing else reaches the line.
  s_.queue.takeLine();
  tr.loadedImageHex = tr.allGroupsText.substr(from);
  tr.presetUploadIndex = k + 1;
  // Record k goes to slot k, whatever slot byte it carries.
  if (upload(onLink, messages::presetWriteHeader(m.settings.deviceId, k), kRequestPauseMs) !=
      Upload::Written) {
    return;
  }
  s_.waitProgress.setPercent(kProgramStep * tr.presetUploadIndex);
  if (tr.presetUploadIndex < kPresets) {
    // Edits still pending go out between the records.
    s_.queue.giveBackLineAndResume(false);
    return;
  }
  tr.presetUploadIndex = 0;
  if (!s_.serial.pauseWhileUp(onLink, kLastUploadPauseMs)) return;
  // The answer is taken as the handshake takes its program: shown, then the
  // names requested, whose reply resumes polling. A poll now would empty the
  // buffer under the 668-byte reply, so the line stays taken and the handshake's
  // program watchdog bounds the wait.
  s_.writeDirect(messages::request(m.settings.deviceId, frames::Command::ProgramRequest));
  s_.linkTimers.programRetry.start();
  if (!s_.serial.pauseWhileUp(onLink, kRequestPauseMs)) return;
  s_.queue.giveBackLine();
  s_.window.waitEnded(false);
}

}  // namespace z9k
