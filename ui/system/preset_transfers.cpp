/*
 * Runs the store and recall of the processor's program slots, from button click to the end of the
 * wait. A click marks the transfer as begun, holds polling, writes one message and starts a timer
 * that moves the shared progress bar. A store ends when its ticks run out; a recall ends by its
 * time-out or when a program is taken in, which happens outside this code. Both count in the same
 * presetProgressTicks, so each zeroes it before starting its timer.
 */
#include "ui/system/preset_transfers.h"

#include <string>

#include "device/codec/cp936_text.h"
#include "device/link/message_builders.h"
#include "platform/text/utf8.h"
#include "ui/system/field_text.h"

namespace z9k {

namespace {

// Twenty ticks of five percent fill the bar exactly, so a change to one constant needs a matching
// change to the other.
constexpr int kProgressTicks = 20;
constexpr int kProgressStep = 5;
constexpr int kRecallPauseMs = 50;

std::string lastProgramCaption(int number) {
  return "User define " + std::to_string(number);
}

}  // namespace

PresetTransfers::PresetTransfers(SystemServices& s) : s_(s) {
  SystemControls& c = s.controls;
  c.storeButton.onClick = [this](Control*) { storeClicked(); };
  c.recallButton.onClick = [this](Control*) { recallClicked(); };
  c.presetNameField.onClick = [&c](Control*) { c.presetNameField.selectAll(); };
  // The two options only set the flag; it reaches the processor inside the next recall message.
  c.unmuteOnRecall.onClick = [&s](Control*) { s.model.settings.muteAllOnRecall = false; };
  c.muteOnRecall.onClick = [&s](Control*) { s.model.settings.muteAllOnRecall = true; };
  s.timers.storeProgress.onTimer = [this] { storeProgressFired(); };
  s.timers.recallProgress.onTimer = [this] { recallProgressFired(); };
  s.timers.recallTimeout.onTimer = [this] { recallTimeoutFired(); };
}

void PresetTransfers::storeClicked() {
  Model& m = s_.model;
  if (!s_.serial.linkUp()) return;
  s_.connection.transferBegan(Connection::Transfer::Store);
  SystemControls& c = s_.controls;
  const std::string name = trimBlanks(c.presetNameField.text());
  // The trimmed name goes back into the field, so the user sees the text that is stored.
  c.presetNameField.setText(name);
  s_.pausePolling();
  m.transfer.presetProgressTicks = 0;
  s_.timers.storeProgress.start();
  s_.window.waitStarted(true);
  const int slot = c.storeList.itemIndex();
  const std::string bytes = nameBytes(name, slot);
  // A store the processor never got changes no name nor number; the broken
  // port ends the link.
  if (!s_.writeDirect(messages::presetSaveMessage(m.settings.deviceId, slot, bytes))) return;
  m.settings.presetNumber = slot + 1;
  c.lastProgramLabel.setCaption(lastProgramCaption(m.settings.presetNumber));
  // This form, with the blank before the colon, differs from the names list's.
  if (slot >= 0 && slot < c.recallList.count()) {
    // Shows what the sent bytes decode to, not the typed text, so anything lost in encoding is
    // visible here.
    c.recallList.setItemText(slot,
                             lastProgramCaption(slot + 1) + " :" + codec::decodeCp936(bytes).text);
  }
  if (slot >= 0 && slot < kPresets) m.settings.presetName[std::size_t(slot)] = bytes;
}

std::string PresetTransfers::nameBytes(std::string_view name, int slot) const {
  // Choosing a slot fills the field with its name, so a U+FFFD left in the
  // field stands for a byte of that name.
  codec::DeviceText source;
  if (slot >= 0 && slot < kPresets) {
    source = codec::decodeCp936(utf8::untilNul(s_.model.settings.presetName[std::size_t(slot)]));
  }
  // With a slot out of range, source stays empty and the name is encoded without stored bytes to
  // draw on.
  return codec::encodeCp936(name, source, kNameBytes);
}

void PresetTransfers::recallClicked() {
  Model& m = s_.model;
  if (!s_.serial.linkUp()) return;
  SystemControls& c = s_.controls;
  const std::uint64_t onLink = s_.serial.linkId();
  s_.connection.transferBegan(Connection::Transfer::Recall);
  m.transfer.recallPending = true;
  s_.pausePolling();
  // The link may go during the pause; the recall then stops before anything is written.
  if (!s_.serial.pauseWhileUp(onLink, kRecallPauseMs)) return;
  const int slot = c.recallList.itemIndex();
  if (!s_.writeDirect(
          messages::presetRecallMessage(m.settings.deviceId, slot, m.settings.muteAllOnRecall)))
    return;
  m.settings.presetNumber = slot + 1;
  c.lastProgramLabel.setCaption(lastProgramCaption(m.settings.presetNumber));
  s_.timers.recallTimeout.start();
  m.transfer.presetProgressTicks = 0;
  s_.timers.recallProgress.start();
  s_.window.waitStarted(true);
}

// Counts before showing, so the first tick shows 5 percent and the twentieth 100.
bool PresetTransfers::progressTick() {
  int& ticks = s_.model.transfer.presetProgressTicks;
  ++ticks;
  s_.waitProgress.setPercent(kProgressStep * ticks);
  return ticks >= kProgressTicks;
}

void PresetTransfers::storeProgressFired() {
  if (!progressTick()) return;
  s_.timers.storeProgress.stop();
  s_.connection.transferEnded(Connection::Transfer::Store);
  s_.window.waitEnded(true);
  s_.resumePolling();
}

// A full bar does not end a recall: only the timer stops, while polling and the wait stay as they
// are.
void PresetTransfers::recallProgressFired() {
  if (progressTick()) s_.timers.recallProgress.stop();
}

void PresetTransfers::recallTimeoutFired() {
  s_.timers.recallTimeout.stop();
  s_.connection.transferEnded(Connection::Transfer::Recall);
  s_.waitProgress.setPercent(0);
  s_.window.waitEnded(true);
  s_.resumePolling();
  // recallPending stays set: the next program taken in ends the recall.
  s_.dialogs.showMessage(kRecallRetry);
}

}  // namespace z9k
