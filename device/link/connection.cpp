#include "device/link/connection.h"

#include <utility>

#include "device/link/message_builders.h"

namespace z9k {

namespace {
constexpr int kProgressTicks = 20;
constexpr int kProgressStep = 5;
constexpr int kClosePauseMs = 50;
constexpr int kReopenPauseMs = 100;
}  // namespace

Connection::Connection(Model& model, LinkTimers& timers, TransferTimers transfer,
                       SerialLink& serial, LinkEvents& events, Dialogs& dialogs,
                       PortLister listPorts)
    : model_(model),
      t_(timers),
      transfer_(transfer),
      serial_(serial),
      events_(events),
      dialogs_(dialogs),
      listPorts_(std::move(listPorts)) {
  t_.portListRefresh.onTimer = [this] { portListRefreshFired(); };
  t_.connectProgress.onTimer = [this] { connectProgressFired(); };
  t_.identityTimeout.onTimer = [this] { identityTimeoutFired(); };
  t_.wrongDeviceClose.onTimer = [this] { wrongDeviceCloseFired(); };
  t_.handshakeTimeout.onTimer = [this] { handshakeTimeoutFired(); };
  t_.programRetry.onTimer = [this] { programRetryFired(); };
  t_.namesRetry.onTimer = [this] { namesRetryFired(); };
  t_.retryTimeout.onTimer = [this] { retryTimeoutFired(); };
  t_.replyWatchdog.onTimer = [this] { replyWatchdogFired(); };
  t_.portStateSample.onTimer = [this] { portStateSampleFired(); };
  t_.identityWait.onTimer = [this] { identityWaitFired(); };
  t_.brokenPortClose.onTimer = [this] { brokenPortCloseFired(); };
}

void Connection::connectClicked() {
  if (!linkOpen_) {
    connectSequence();
  } else {
    disconnectSequence();
  }
}

void Connection::deviceIdChosen(int index) {
  model_.settings.deviceId = index;
}

// Writes straight to the port without going through pendingSend. The receive buffer is emptied
// first, so text left from earlier traffic cannot run into the reply.
void Connection::sendDirectRequest(frames::Command cmd) {
  LinkState& link = model_.link;
  link.receiveHexBuffer.clear();
  link.transmitFrame = messages::request(model_.settings.deviceId, cmd);
  serial_.writeTransmitFrame();
}

// A recall or Save To PC left unanswered on the last link must not decide how
// this handshake's program dump is taken.
void Connection::forgetTransfers() {
  TransferState& tr = model_.transfer;
  tr.recallPending = false;
  tr.saveToPcPending = false;
  tr.saveAllPending = false;
  tr.dumpCount = 0;
  // At 0, sendProgramImage does not start the next upload.
  tr.presetUploadIndex = 0;
  stopTransfers();
}

// Nothing begun on a link goes on after it closes, nor on the next one.
void Connection::stopTransfers() {
  for (Timer* t :
       {&transfer_.recallTimeout, &transfer_.recallProgress, &transfer_.storeProgress,
        &transfer_.loadProgress, &transfer_.saveAllRequest, &transfer_.loadAllUpload,
        &transfer_.unlockRefusal, &transfer_.copyProgress, &transfer_.saveToPcTimeout,
        &transfer_.saveAllTimeout, &transfer_.saveToPcDialogDelay, &transfer_.saveAllDialogDelay}) {
    t->stop();
  }
  transfers_ = 0;
  model_.link.lineTaken = false;
  model_.transfer.owedImageWrite.clear();
}

// An upload's header is out: the processor takes whatever follows as its image,
// so the image goes out before the port closes, within the write's own bound.
void Connection::writeOwedImage() {
  Bytes& owed = model_.transfer.owedImageWrite;
  if (owed.empty()) return;
  model_.link.transmitFrame = std::exchange(owed, {});
  serial_.writeTransmitFrame();
}

// Every timer a link runs but the connect attempt's progress, which the connect
// starts before it calls this; the port list's refresh and the lamp need no link.
void Connection::stopLinkTimers() {
  for (Timer* t : {&t_.meterPoll, &t_.replyWatchdog, &t_.sendScan, &t_.frameWrite, &t_.pollRestart,
                   &t_.identityTimeout, &t_.wrongDeviceClose, &t_.handshakeTimeout,
                   &t_.programRetry, &t_.namesRetry, &t_.retryTimeout, &t_.identityWait,
                   &t_.passwordNotice, &t_.dispatchAgain, &t_.brokenPortClose}) {
    t->stop();
  }
  // A frame picked but not yet written is dropped.
  model_.link.sendingSlot = 0;
}

void Connection::connectSequence() {
  LinkState& link = model_.link;
  model_.transfer.progressTicks = 0;
  events_.progressChanged(0);
  events_.waitStarted(true);
  linkOpen_ = true;
  events_.linkStateChanged(true);
  t_.connectProgress.start();
  if (link.portOpen) {
    serial_.closeCommPort();
    serial_.pauseWithMessages(kReopenPauseMs);
  }
  const int item = events_.chosenPort();
  link.portPath = item >= 0 && std::size_t(item) < link.portPaths.size()
                      ? link.portPaths[std::size_t(item)]
                      : std::string();
  link.pendingSend.fill(false);
  serial_.openCommPort();
  if (!link.portOpen) {
    link.portPath.clear();
    t_.connectProgress.stop();
    events_.waitEnded(true);
    linkOpen_ = false;
    events_.linkStateChanged(false);
    dialogs_.showMessage(link_text::kNoPort);
    return;
  }
  serial_.startCommReader();
  // Whatever the last link left running, its polls would land in this handshake.
  stopLinkTimers();
  forgetTransfers();
  sendDirectRequest(frames::Command::Identity);
  t_.identityTimeout.start();
  t_.identityWait.start();
}

void Connection::disconnectSequence() {
  LinkState& link = model_.link;
  writeOwedImage();
  // From here on nothing this link began is written, resumed or shown; the
  // pause below takes bytes in and starts nothing.
  serial_.beginClose();
  events_.waitEnded(true);
  events_.linkChoiceEnabled(true);
  stopLinkTimers();
  t_.connectProgress.stop();
  stopTransfers();
  link.transmitFrame.clear();
  link.portPath.clear();
  serial_.pauseWithMessages(kClosePauseMs);
  serial_.closeCommPort();
  linkOpen_ = false;
  events_.linkStateChanged(false);
}

void Connection::endWith(const char* message) {
  disconnectSequence();
  dialogs_.showMessage(message);
}

void Connection::refillPortList() {
  z9k::refillPortList(events_, model_.link, listPorts_);
}

void Connection::portListRefreshFired() {
  // The list stays as it is while a port is open, and is refilled only when portsChanged reports a
  // difference.
  if (model_.link.portOpen) return;
  if (!events_.portsChanged(portNames(listPorts_()))) return;
  refillPortList();
}

void Connection::connectProgressFired() {
  int& ticks = model_.transfer.progressTicks;
  ++ticks;
  events_.progressChanged(kProgressStep * ticks);
  // The 20th tick reports 20 x 5 = 100, and the timer then stops.
  if (ticks >= kProgressTicks) t_.connectProgress.stop();
}

void Connection::identityTimeoutFired() {
  t_.identityTimeout.stop();
  endWith(link_text::kNoAnswer);
}

void Connection::wrongDeviceCloseFired() {
  t_.wrongDeviceClose.stop();
  endWith(link_text::kWrongDevice);
}

void Connection::handshakeTimeoutFired() {
  t_.handshakeTimeout.stop();
  t_.programRetry.stop();
  t_.namesRetry.stop();
  endWith(link_text::kNoAnswer);
}

// Fires once per start: it stops itself and arms retryTimeout, shared with the names retry, which
// ends the link if it expires.
void Connection::programRetryFired() {
  t_.programRetry.stop();
  t_.retryTimeout.start();
  sendDirectRequest(frames::Command::ProgramRequest);
}

void Connection::namesRetryFired() {
  t_.namesRetry.stop();
  t_.retryTimeout.start();
  sendDirectRequest(frames::Command::PresetNamesRequest);
}

void Connection::retryTimeoutFired() {
  t_.retryTimeout.stop();
  endWith(link_text::kTryAgain);
}

void Connection::replyWatchdogFired() {
  t_.replyWatchdog.stop();
  if (model_.settings.deviceLocked == 1) {
    dialogs_.showMessage(link_text::kLostLocked);
    events_.endProgram();  // closes the link on the way out
    return;
  }
  endWith(link_text::kLost);
}

// A transfer waits with the polling watchdog off, so nothing else would end a
// link whose port is gone until the transfer's own bound. The link closes
// outside the write or notification that found it broken.
void Connection::portBroke() {
  if (transfers_ != 0) t_.brokenPortClose.start();
}

void Connection::brokenPortCloseFired() {
  t_.brokenPortClose.stop();
  endWith(link_text::kLost);
}

void Connection::identityWaitFired() {
  t_.identityWait.stop();
  endWith(link_text::kNoAnswer);
}

void Connection::portStateSampleFired() {
  events_.portStateSampled(model_.link.portOpen);
}

void Connection::shutDown() {
  writeOwedImage();
  stopLinkTimers();
  for (Timer* t : {&t_.portListRefresh, &t_.connectProgress, &t_.portStateSample}) t->stop();
  serial_.closeCommPort();
}

}  // namespace z9k
