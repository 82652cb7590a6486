#include "device/link/receive_dispatcher.h"

#include <array>
#include <string_view>

#include "device/codec/cp936_text.h"
#include "device/codec/hex_text.h"
#include "device/link/frames.h"
#include "device/link/pending_slots.h"
#include "device/program_image.h"
#include "platform/text/utf8.h"

namespace z9k {

namespace {

constexpr std::size_t kIdentityAt = 14;  // characters of bytes 7..15
constexpr std::size_t kIdentityBytes = 9;
constexpr std::size_t kVersionAt = 32;  // bytes 16..30
constexpr std::size_t kVersionBytes = 15;
constexpr std::size_t kNameBytes = 20;
constexpr int kDumpsPerSave = 30;

// The characters of text from pos equal s; a shorter text never matches.
bool at(const std::string& text, std::size_t pos, std::string_view s) {
  return text.size() >= pos + s.size() && std::string_view(text).substr(pos, s.size()) == s;
}

bool own(const std::string& text, std::string_view command) {
  return at(text, 0, frames::kHeaderHex) && at(text, 12, command);
}

// The frame's byte b, read from its hex text; callers check the length first.
int byteAt(const std::string& text, std::size_t b) {
  return codec::hexToInt(std::string_view(text).substr(2 * b, 2)).value_or(0);
}

std::string bytesAt(const std::string& text, std::size_t firstChar, std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) {
    out.push_back(
        char(codec::hexToInt(std::string_view(text).substr(firstChar + 2 * i, 2)).value_or(0)));
  }
  return out;
}

// Dropped whole, told by bytes 4..9; the flag says whether the call goes on.
struct ForeignKind {
  std::string_view bytes4to9;
  std::size_t chars;
  bool goOn;
};
constexpr std::array<ForeignKind, 5> kForeign{{{"52002B000014", 64, true},
                                               {"520021000008", 40, true},
                                               {"52002B000008", 40, false},
                                               {"510021000000", 24, true},
                                               {"510000000000", 24, true}}};

// The tests of the kinds, each on the frame at the front of the buffer.
// Only a whole identity: its fields reach to its last byte.
bool wholeIdentity(const std::string& buf) {
  return own(buf, "A0") && buf.size() >= kIdentityChars;
}
bool wholeMeter(const std::string& buf) {
  return own(buf, "00") && buf.size() == kMeterChars;
}
bool wholeLockReply(const std::string& buf) {
  return own(buf, "16") && buf.size() == 32;
}
bool wholePasswordReply(const std::string& buf) {
  return own(buf, "19") && buf.size() == 32;
}
bool wholeUnlockReply(const std::string& buf) {
  return at(buf, 0, frames::kHeaderHex) && buf.size() == 18 &&
         (at(buf, 12, "1700") || at(buf, 12, "1701"));
}
bool wholeForeign(const std::string& buf, const ForeignKind& f) {
  return at(buf, 8, f.bytes4to9) && buf.size() >= f.chars;
}
bool wholeDump(const std::string& buf, bool saveAllPending) {
  return buf.size() >= kDumpChars && own(buf, "7F") && saveAllPending;
}
bool wholeProgram(const std::string& buf) {
  return own(buf, "02") && buf.size() == kProgramChars;
}
bool wholeNames(const std::string& buf) {
  return own(buf, "04") && buf.size() == kNamesChars;
}

}  // namespace

ReceiveDispatcher::ReceiveDispatcher(Model& model, LinkTimers& timers, TransferTimers transfer,
                                     Connection& connection, LinkEvents& events, Dialogs& dialogs)
    : model_(model),
      t_(timers),
      transfer_(transfer),
      connection_(connection),
      events_(events),
      dialogs_(dialogs) {
  t_.passwordNotice.onTimer = [this] { passwordNoticeFired(); };
  t_.dispatchAgain.onTimer = [this] { dispatchAgainFired(); };
}

void ReceiveDispatcher::processReceiveBuffer() {
  dispatchFront();
  // Nothing else looks at a whole frame left at the front until more bytes
  // come, and none may come.
  if (frontIsTaken()) t_.dispatchAgain.start();
}

void ReceiveDispatcher::dispatchAgainFired() {
  t_.dispatchAgain.stop();
  // A request may have emptied the buffer meanwhile; a closed link takes
  // nothing in.
  if (model_.link.portOpen && frontIsTaken()) processReceiveBuffer();
}

bool ReceiveDispatcher::frontIsTaken() const {
  const std::string& buf = model_.link.receiveHexBuffer;
  // An identity naming another device stays; the link closes on it.
  if (wholeIdentity(buf)) return bytesAt(buf, kIdentityAt, kIdentityBytes) == link_text::kModel;
  if (wholeMeter(buf) || wholeLockReply(buf) || wholePasswordReply(buf) || wholeUnlockReply(buf))
    return true;
  for (const ForeignKind& f : kForeign) {
    if (wholeForeign(buf, f)) return true;
  }
  return wholeDump(buf, model_.transfer.saveAllPending) || wholeProgram(buf) || wholeNames(buf);
}

void ReceiveDispatcher::dispatchFront() {
  t_.handshakeTimeout.stop();
  t_.identityTimeout.stop();
  t_.replyWatchdog.stop();
  std::string& buf = model_.link.receiveHexBuffer;
  if (buf.size() >= kReceiveCap) buf.clear();
  if (!at(buf, 0, "F0")) buf.clear();

  // Only a whole reply: its fields reach to its last byte.
  if (wholeIdentity(buf)) identityReply();
  if (wholeMeter(buf)) meterReply();
  if (wholeLockReply(buf)) {
    events_.deviceLocked();
    buf.clear();
    return;
  }
  if (wholePasswordReply(buf)) {
    buf.clear();
    // A message box here would hold off reception while it is open.
    t_.passwordNotice.start();
    return;
  }
  if (wholeUnlockReply(buf)) {
    if (at(buf, 12, "1700")) {
      events_.deviceUnlocked();
      buf.clear();
      return;
    }
    if (at(buf, 12, "1701")) {
      transfer_.unlockRefusal.start();
      buf.clear();
      return;
    }
  }
  for (const ForeignKind& f : kForeign) {
    if (!wholeForeign(buf, f)) continue;
    buf.erase(0, f.chars);
    if (!f.goOn) return;
  }
  if (wholeDump(buf, model_.transfer.saveAllPending)) {
    presetDumpReply();
  }
  if (wholeProgram(buf)) {
    programReply();
    return;
  }
  if (wholeNames(buf)) namesReply();
}

void ReceiveDispatcher::identityReply() {
  LinkState& link = model_.link;
  const std::string& buf = link.receiveHexBuffer;
  link.deviceIdentity = bytesAt(buf, kIdentityAt, kIdentityBytes);
  link.deviceVersion = bytesAt(buf, kVersionAt, kVersionBytes);
  if (link.deviceIdentity != link_text::kModel) {
    // The link is closed outside this call; the reply stays in the buffer.
    t_.wrongDeviceClose.start();
    return;
  }
  events_.versionReceived(codec::decodeCp936(link.deviceVersion).text);
  t_.identityWait.stop();
  // An identity while polling starts the handshake again; the polls would empty
  // the buffer under the program dump, so they wait for the names reply.
  t_.meterPoll.stop();
  t_.sendScan.stop();
  t_.replyWatchdog.stop();
  t_.frameWrite.stop();
  t_.pollRestart.stop();
  link.sendingSlot = 0;
  connection_.sendDirectRequest(frames::Command::ProgramRequest);
  t_.handshakeTimeout.start();
  t_.programRetry.start();
}

void ReceiveDispatcher::meterReply() {
  std::string& buf = model_.link.receiveHexBuffer;
  // Bytes 7..10 are In A..D, bytes 11..18 Out 1..8: channel by channel.
  std::array<int, kChannels> levels{};
  for (std::size_t ch = 0; ch < levels.size(); ++ch) levels[ch] = byteAt(buf, 7 + ch);
  events_.levelsReceived(levels);
  buf.clear();
}

void ReceiveDispatcher::startPolling() {
  t_.meterPoll.start();
  t_.sendScan.start();
}

void ReceiveDispatcher::presetDumpReply() {
  std::string& buf = model_.link.receiveHexBuffer;
  TransferState& tr = model_.transfer;
  events_.programDumpReceived(std::string_view(buf).substr(0, kDumpChars));
  buf.erase(0, kDumpChars);
  if (++tr.dumpCount != kDumpsPerSave) {
    // Once every request is out, the bound runs from the last dump: a processor
    // slower than the requests still has its answers coming.
    if (tr.dumpRequestIndex >= kPresets) {
      transfer_.saveAllTimeout.stop();
      transfer_.saveAllTimeout.start();
    }
    return;
  }
  events_.waitEnded(false);
  tr.dumpCount = 0;
  tr.saveAllPending = false;
  events_.allProgramsReceived();
}

void ReceiveDispatcher::programReply() {
  LinkState& link = model_.link;
  TransferState& tr = model_.transfer;
  transfer_.recallTimeout.stop();
  transfer_.recallProgress.stop();
  t_.programRetry.stop();
  t_.retryTimeout.stop();
  if (tr.saveToPcPending) {
    tr.saveToPcPending = false;
    events_.programForFileReceived(link.receiveHexBuffer);
    link.receiveHexBuffer.clear();
    return;
  }
  if (auto image = readProgramImageHex(link.receiveHexBuffer)) {
    ImageTailEffects tail = takeInProgramImage(
        model_, *image, ImageSource::Processor, [this] { events_.programDecoded(); },
        [this] { events_.programCodesJoined(); });
    if (tail.showLockScreen) events_.deviceLocked();
    if (tail.presetLabel) events_.lastProgramChanged(*tail.presetLabel);
  }
  // The program just taken in supersedes every change queued before it.
  for (int k = 1; k <= kProgramSlots; ++k) link.pendingSend[std::size_t(k)] = false;
  link.portOpen = true;
  link.receiveHexBuffer.clear();
  events_.linkChoiceEnabled(false);
  if (tr.recallPending) {
    tr.recallPending = false;
    connection_.transferEnded(Connection::Transfer::Recall);
    events_.waitEnded(true);
    startPolling();
    return;
  }
  connection_.sendDirectRequest(frames::Command::PresetNamesRequest);
  t_.namesRetry.start();
}

void ReceiveDispatcher::namesReply() {
  LinkState& link = model_.link;
  DeviceSettings& s = model_.settings;
  t_.namesRetry.stop();
  t_.retryTimeout.stop();
  std::array<std::string, kPresets> names;
  for (std::size_t k = 0; k < names.size(); ++k) {
    std::string& name = s.presetName[k];
    name = bytesAt(link.receiveHexBuffer, 14 + 40 * k, kNameBytes);
    // Each name ends at its first zero byte.
    names[k] = codec::decodeCp936(utf8::untilNul(name)).text;
  }
  events_.presetNamesReceived(names);
  link.receiveHexBuffer.clear();
  t_.connectProgress.stop();
  // The names that follow Load All Group's program request end its wait too.
  connection_.transferEnded(Connection::Transfer::LoadAll);
  events_.waitEnded(true);
  events_.linkChoiceEnabled(false);
  startPolling();
}

void ReceiveDispatcher::passwordNoticeFired() {
  t_.passwordNotice.stop();
  dialogs_.showMessage(link_text::kPasswordChanged);
}

}  // namespace z9k
