#include "ui/system/pc_files.h"

#include "device/codec/hex_text.h"
#include "device/files/program_file_apply.h"
#include "device/files/program_upload.h"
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

bool AllPairsHex(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    if (!isHexDigit(text[i]) || !isHexDigit(text[i + 1])) return false;
  }
  return text.size() % 2 == 0;
}

PcFiles::PcFiles(SystemServices& s) : s_(s) {
  auto bind = [&s](const char* name, void (PcFiles::*handler)(), PcFiles* self) {
    s.form.get<Button>(name).onClick = [self, handler](Control*) { (self->*handler)(); };
  };
  bind("RzButton84", &PcFiles::RzButton84Click, this);
  bind("RzButton85", &PcFiles::RzButton85Click, this);
  bind("btn4", &PcFiles::btn4Click, this);
  bind("btn5", &PcFiles::btn5Click, this);
  s.timers.Timer56.onTimer = [this] { Timer56Timer(); };
  s.timers.Timer13.onTimer = [this] { Timer13Timer(); };
  s.timers.Timer14.onTimer = [this] { Timer14Timer(); };
}

ProgressBar& PcFiles::progress() {
  return s_.form.get<ProgressBar>("RzProgressBar2");
}

void PcFiles::write(Bytes frame) {
  s_.model.link.TransmitFrame = std::move(frame);
  s_.serial.WriteTransmitFrame();
}

ProgramFileText PcFiles::readChosen(FileDialog& dialog) {
  Memo& memo = s_.form.get<Memo>("RzMemo1");
  if (!dialog.execute(s_.dialogs)) return {};
  return ReadProgramFileText(s_.dialogs, memo, dialog.fileName());
}

void PcFiles::RzButton84Click() {
  Model& m = s_.model;
  if (!m.link.PortOpen) return;
  s_.pausePolling();
  m.transfer.SaveToPcPending = 1;
  s_.serial.PauseWithMessages(kRequestPauseMs);
  s_.form.get<Memo>("RzMemo1").clear();
  // The dispatcher writes the next program reply into the file.
  s_.writeDirect(messages::Request(m.settings.DeviceId, frames::Command::ProgramRequest));
}

void PcFiles::RzButton85Click() {
  Model& m = s_.model;
  TransferState& tr = m.transfer;
  if (!m.link.PortOpen) return;
  s_.linkTimers.Timer1.stop();
  s_.linkTimers.intimer.stop();
  tr.LoadedImageHex.clear();
  s_.form.get<Memo>("RzMemo1").clear();
  const ProgramFileText file = readChosen(s_.fileDialogs.OpenDialog2);
  tr.LoadedImageHex = file.joined;
  const char* damaged = nullptr;
  if (file.unfit) {
    damaged = kFileDamaged;
  } else if (tr.LoadedImageHex.empty()) {
    // Cancelled, empty or unreadable: nothing more to say.
  } else if (tr.LoadedImageHex.size() != kProgramChars) {
    damaged = kFileDamaged;
  } else if (!AllPairsHex(tr.LoadedImageHex)) {
    damaged = kFileDamagedPair;
  } else {
    progress().setPercent(0);
    s_.window.ShowWaitPanel(true);
    tr.ProgressTicks = 0;
    s_.timers.Timer56.start();
    write(messages::ProgramWriteHeader(m.settings.DeviceId));
    s_.serial.PauseWithMessages(kHeaderPauseMs);
    // Outside 1..29, so no stored-program upload follows.
    tr.PresetUploadIndex = 0;
    SendProgramImage(m, s_.serial, s_.timers.Timer14);
    // The file's program is shown only while the link it went out on is up.
    if (m.link.PortOpen) {
      m.link.ReceiveHexBuffer = tr.LoadedImageHex;
      ApplyProgramImageText(m, s_.window);
    }
    m.link.ReceiveHexBuffer.clear();
    s_.serial.PauseWithMessages(kApplyWaitMs);
    s_.window.HideWaitPanel(true);
    s_.resumePolling();
    return;
  }
  s_.linkTimers.Timer1.start();
  if (damaged) s_.dialogs.showMessage(damaged);
}

void PcFiles::Timer56Timer() {
  int& ticks = s_.model.transfer.ProgressTicks;
  ++ticks;
  progress().setPercent(kProgressStep * ticks);
  if (ticks >= kProgressTicks) s_.timers.Timer56.stop();
}

void PcFiles::btn4Click() {
  Model& m = s_.model;
  TransferState& tr = m.transfer;
  if (!m.link.PortOpen) return;
  s_.pausePolling();
  s_.serial.PauseWithMessages(kRequestPauseMs);
  m.link.ReceiveHexBuffer.clear();
  tr.DumpRequestIndex = 0;
  tr.SaveAllPending = 1;
  tr.DumpCount = 0;
  // The top bar stays enabled, so the link can be closed if answers stop.
  s_.window.ShowWaitPanel(false);
  s_.form.get<Memo>("RzMemo1").clear();
  s_.timers.Timer13.start();
}

void PcFiles::Timer13Timer() {
  TransferState& tr = s_.model.transfer;
  // The answers collect in the receive buffer, which stays as it is.
  write(messages::PresetDumpRequestMessage(s_.model.settings.DeviceId, tr.DumpRequestIndex));
  ++tr.DumpRequestIndex;
  progress().setPercent(kProgramStep * tr.DumpRequestIndex);
  if (tr.DumpRequestIndex >= kPresets) s_.timers.Timer13.stop();
}

void PcFiles::btn5Click() {
  Model& m = s_.model;
  TransferState& tr = m.transfer;
  if (!m.link.PortOpen) return;
  progress().setPercent(0);
  s_.linkTimers.Timer1.stop();
  s_.linkTimers.intimer.stop();
  s_.form.get<Memo>("RzMemo1").clear();
  tr.AllGroupsText.clear();
  const ProgramFileText file = readChosen(s_.fileDialogs.OpenDialog1);
  tr.AllGroupsText = file.joined;
  if (tr.AllGroupsText.empty() && !file.unfit) {
    s_.linkTimers.Timer1.start();
    return;
  }
  if (file.unfit || tr.AllGroupsText.size() != kAllProgramsChars) {
    s_.linkTimers.Timer1.start();
    s_.dialogs.showMessage(kAllFileDamaged);
    return;
  }
  s_.window.ShowWaitPanel(false);
  s_.serial.PauseWithMessages(kCheckPauseMs);
  if (!AllPairsHex(tr.AllGroupsText)) {
    s_.window.HideWaitPanel(false);
    s_.linkTimers.Timer1.start();
    s_.dialogs.showMessage(kAllFileDamaged);
    return;
  }
  tr.PresetUploadIndex = 0;
  s_.timers.Timer14.start();
}

void PcFiles::Timer14Timer() {
  Model& m = s_.model;
  TransferState& tr = m.transfer;
  s_.timers.Timer14.stop();
  s_.linkTimers.Timer1.stop();
  s_.linkTimers.intimer.stop();
  const int k = tr.PresetUploadIndex;
  const std::size_t from = kDumpChars * std::size_t(k) + kRecordShift;
  if (k < 0 || from >= tr.AllGroupsText.size()) return;
  tr.LoadedImageHex = tr.AllGroupsText.substr(from);
  // Record k goes to slot k, whatever slot byte it carries.
  write(messages::PresetWriteHeader(m.settings.DeviceId, k));
  tr.PresetUploadIndex = k + 1;
  s_.serial.PauseWithMessages(kRequestPauseMs);
  SendProgramImage(m, s_.serial, s_.timers.Timer14);
  progress().setPercent(kProgramStep * tr.PresetUploadIndex);
  if (tr.PresetUploadIndex < kPresets) return;
  tr.PresetUploadIndex = 0;
  s_.serial.PauseWithMessages(kLastUploadPauseMs);
  // The answer is taken as the handshake takes its program: shown, then the
  // names requested, whose reply resumes polling. A poll started now would
  // empty the buffer under the 668-byte reply, so the handshake's program
  // watchdog bounds the wait instead.
  s_.writeDirect(messages::Request(m.settings.DeviceId, frames::Command::ProgramRequest));
  s_.linkTimers.chcon112.start();
  s_.serial.PauseWithMessages(kRequestPauseMs);
  s_.window.HideWaitPanel(false);
}

}  // namespace z9k
