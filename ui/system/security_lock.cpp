#include "ui/system/security_lock.h"

#include <string>

#include "device/link/message_builders.h"
#include "platform/text/utf8.h"
#include "ui/system/field_text.h"

namespace z9k {

namespace {

constexpr std::size_t kPasswordLength = 6;
constexpr int kSettleMs = 200;

}  // namespace

// Backspace has to pass, or a typed character could not be erased. Letters of both cases and
// digits pass; a space or '-' does not.
bool passwordKeyPasses(char key) {
  return key == '\b' || key == '\r' || (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') ||
         (key >= 'a' && key <= 'z');
}

SecurityLock::SecurityLock(SystemServices& s) : s_(s) {
  SystemControls& c = s.controls;
  c.lockPasswordField.onKeyPress = [this](Control*, char& key) {
    keyPress(key, &SecurityLock::lockClicked);
  };
  c.unlockPasswordField.onKeyPress = [this](Control*, char& key) {
    keyPress(key, &SecurityLock::unlockClicked);
  };
  c.lockButton.onClick = [this](Control*) { lockClicked(); };
  c.unlockButton.onClick = [this](Control*) { unlockClicked(); };
  c.exitButton.onClick = [this](Control*) { exitClicked(); };
}

void SecurityLock::keyPress(char& key, void (SecurityLock::*button)()) {
  if (!passwordKeyPasses(key)) {
    key = 0;
    return;
  }
  if (key != '\r') return;
  // Cleared before the handler runs, so Enter does its work there and is not also handed to the
  // field as a character.
  key = 0;
  (this->*button)();
}

bool SecurityLock::sixCharacters(Edit& field) {
  if (utf8::length(field.text()) == kPasswordLength) return true;
  field.setText("");
  field.setFocus();
  s_.dialogs.showMessage(kSixCharacters);
  return false;
}

bool SecurityLock::send(Bytes frame) {
  // The buffer was emptied before the pause; whatever came since stays.
  s_.model.link.transmitFrame = std::move(frame);
  return s_.serial.writeTransmitFrame();
}

void SecurityLock::pauseMeterPoll(Connection::Transfer transfer) {
  if (s_.serial.linkUp()) s_.connection.transferBegan(transfer);
  // The watchdog goes with the poll it watches; the next poll arms it again.
  s_.linkTimers.meterPoll.stop();
  s_.linkTimers.replyWatchdog.stop();
}

bool SecurityLock::restartMeterPoll(std::uint64_t onLink, Connection::Transfer transfer) {
  if (!s_.serial.linkUp(onLink)) return false;
  s_.linkTimers.meterPoll.start();
  s_.connection.transferEnded(transfer);
  return true;
}

void SecurityLock::lockClicked() {
  Edit& field = s_.controls.lockPasswordField;
  field.setText(trimBlanks(field.text()));
  if (!sixCharacters(field)) return;
  // Without a link nothing is sent and the password stays for the next try;
  // once on its way, it leaves the field however the exchange ends.
  const bool onItsWay = s_.serial.linkUp();
  sendLock(field.text());
  if (onItsWay) field.setText("");
}

void SecurityLock::sendLock(const std::string& password) {
  LinkState& link = s_.model.link;
  const std::uint64_t onLink = s_.serial.linkId();
  pauseMeterPoll(Connection::Transfer::Lock);
  s_.serial.pauseWithMessages(kSettleMs);
  // Not the buffer of a link that came up meanwhile.
  if (s_.serial.linkUp(onLink) || !link.portOpen) link.receiveHexBuffer.clear();
  if (!s_.serial.linkUp(onLink)) return;
  // The password fields take ASCII only, so their text is the password's bytes.
  if (!send(messages::lockMessage(s_.model.settings.deviceId, password))) return;
  // The lock reply may show the lock screen during this pause.
  s_.serial.pauseWithMessages(kSettleMs);
  restartMeterPoll(onLink, Connection::Transfer::Lock);
}

void SecurityLock::unlockClicked() {
  Edit& field = s_.controls.unlockPasswordField;
  if (!sixCharacters(field)) return;
  if (!s_.serial.linkUp()) return;
  const std::string password = field.text();
  // Emptied before the reply can come, and whatever becomes of the message.
  field.setText("");
  sendUnlock(password);
}

void SecurityLock::sendUnlock(const std::string& password) {
  const std::uint64_t onLink = s_.serial.linkId();
  pauseMeterPoll(Connection::Transfer::Unlock);
  if (!s_.serial.pauseWhileUp(onLink, kSettleMs)) return;
  s_.model.link.receiveHexBuffer.clear();
  if (!send(messages::unlockMessage(s_.model.settings.deviceId, password))) return;
  s_.serial.pauseWithMessages(kSettleMs);
  restartMeterPoll(onLink, Connection::Transfer::Unlock);
}

void SecurityLock::exitClicked() {
  s_.window.endProgram();
}

}  // namespace z9k
