#include "device/link/connection.h"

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
  t_.refurbish.onTimer = [this] { refurbishTimer(); };
  t_.Timer6.onTimer = [this] { Timer6Timer(); };
  t_.chcon3.onTimer = [this] { chcon3Timer(); };
  t_.chcon4.onTimer = [this] { chcon4Timer(); };
  t_.chcon.onTimer = [this] { chconTimer(); };
  t_.chcon112.onTimer = [this] { chcon112Timer(); };
  t_.chcon188.onTimer = [this] { chcon188Timer(); };
  t_.chcon189.onTimer = [this] { chcon189Timer(); };
  t_.intimer.onTimer = [this] { intimerTimer(); };
  t_.Timer389.onTimer = [this] { Timer389Timer(); };
  t_.identityWait.onTimer = [this] { identityWaitTimer(); };
}

void Connection::connectClicked() {
  if (!linkOpen_) {
    connectSequence();
  } else {
    disconnectSequence();
  }
}

void Connection::deviceIdChosen(int index) {
  model_.settings.DeviceId = index;
}

void Connection::SendDirectRequest(frames::Command cmd) {
  LinkState& link = model_.link;
  link.ReceiveHexBuffer.clear();
  link.TransmitFrame = messages::Request(model_.settings.DeviceId, cmd);
  serial_.WriteTransmitFrame();
}

// A recall or Save To PC left unanswered on the last link must not decide how
// this handshake's program dump is taken.
void Connection::forgetTransfers() {
  TransferState& tr = model_.transfer;
  tr.RecallPending = 0;
  tr.SaveToPcPending = 0;
  tr.SaveAllPending = 0;
  tr.DumpCount = 0;
  tr.PresetUploadIndex = 0;
  stopTransfers();
}

// Nothing begun on a link goes on after it closes, nor on the next one.
void Connection::stopTransfers() {
  for (Timer* t :
       {&transfer_.recallTimeout, &transfer_.recallProgress, &transfer_.storeProgress,
        &transfer_.loadProgress, &transfer_.saveAllRequestTimer, &transfer_.loadAllUploadTimer,
        &transfer_.copyProgress, &transfer_.saveToPcTimeout, &transfer_.saveAllTimeout,
        &t_.chcon112, &t_.chcon188, &t_.chcon189}) {
    t->stop();
  }
  model_.link.PollingHeld = false;
}

void Connection::connectSequence() {
  LinkState& link = model_.link;
  model_.transfer.ProgressTicks = 0;
  events_.progressChanged(0);
  events_.waitStarted(true);
  linkOpen_ = true;
  events_.linkStateChanged(true);
  t_.Timer6.start();
  if (link.PortOpen) {
    serial_.CloseCommPort();
    serial_.PauseWithMessages(kReopenPauseMs);
  }
  const int item = events_.chosenPort();
  link.PortNumber = item >= 0 && std::size_t(item) < link.PortNumbers.size()
                        ? link.PortNumbers[std::size_t(item)]
                        : std::string();
  link.PendingSend.fill(0);
  serial_.OpenCommPort();
  if (!link.PortOpen) {
    link.PortNumber.clear();
    t_.Timer6.stop();
    events_.waitEnded(true);
    linkOpen_ = false;
    events_.linkStateChanged(false);
    dialogs_.showMessage(link_text::kNoPort);
    return;
  }
  serial_.StartCommReader();
  forgetTransfers();
  SendDirectRequest(frames::Command::Identity);
  t_.chcon3.start();
  t_.identityWait.start();
}

void Connection::stopSendQueue() {
  t_.Timer1.stop();
  t_.intimer.stop();
  t_.sendTimer.stop();
  t_.Timer7.stop();
  t_.Timer4.stop();
  // A frame picked but not yet written is dropped.
  model_.link.SendingSlot = 0;
}

void Connection::disconnectSequence() {
  LinkState& link = model_.link;
  events_.waitEnded(true);
  events_.linkChoiceEnabled(true);
  stopSendQueue();
  stopTransfers();
  link.TransmitFrame.clear();
  link.PortNumber.clear();
  serial_.PauseWithMessages(kClosePauseMs);
  serial_.CloseCommPort();
  // After the pause, in which a late identity could have started it again.
  t_.identityWait.stop();
  linkOpen_ = false;
  events_.linkStateChanged(false);
}

void Connection::endWith(const char* message) {
  disconnectSequence();
  dialogs_.showMessage(message);
}

void Connection::RefillPortList() {
  z9k::RefillPortList(events_, model_.link, listPorts_);
}

void Connection::refurbishTimer() {
  if (model_.link.PortOpen) return;
  if (!events_.portsChanged(PortNames(listPorts_()))) return;
  RefillPortList();
}

void Connection::Timer6Timer() {
  int& ticks = model_.transfer.ProgressTicks;
  ++ticks;
  events_.progressChanged(kProgressStep * ticks);
  if (ticks >= kProgressTicks) t_.Timer6.stop();
}

void Connection::chcon3Timer() {
  t_.chcon3.stop();
  endWith(link_text::kNoAnswer);
}

void Connection::chcon4Timer() {
  t_.chcon4.stop();
  endWith(link_text::kWrongDevice);
}

void Connection::chconTimer() {
  t_.chcon.stop();
  t_.chcon112.stop();
  t_.chcon188.stop();
  endWith(link_text::kNoAnswer);
}

void Connection::chcon112Timer() {
  t_.chcon112.stop();
  t_.chcon189.start();
  SendDirectRequest(frames::Command::ProgramRequest);
}

void Connection::chcon188Timer() {
  t_.chcon188.stop();
  t_.chcon189.start();
  SendDirectRequest(frames::Command::PresetNamesRequest);
}

void Connection::chcon189Timer() {
  t_.chcon189.stop();
  endWith(link_text::kTryAgain);
}

void Connection::intimerTimer() {
  t_.intimer.stop();
  if (model_.settings.DeviceLocked == 1) {
    dialogs_.showMessage(link_text::kLostLocked);
    events_.endProgram();  // closes the link on the way out
    return;
  }
  endWith(link_text::kLost);
}

void Connection::identityWaitTimer() {
  t_.identityWait.stop();
  endWith(link_text::kNoAnswer);
}

void Connection::Timer389Timer() {
  events_.portStateSampled(model_.link.PortOpen);
}

void Connection::shutDown() {
  for (Timer* t : {&t_.Timer1, &t_.sendTimer, &t_.Timer7, &t_.Timer4, &t_.refurbish, &t_.Timer6,
                   &t_.chcon3, &t_.chcon4, &t_.chcon, &t_.chcon112, &t_.chcon188, &t_.chcon189,
                   &t_.intimer, &t_.Timer389, &t_.identityWait, &t_.passwordNotice}) {
    t->stop();
  }
  serial_.CloseCommPort();
}

}  // namespace z9k
