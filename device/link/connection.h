// Connecting to one processor and watching the link: the connect toggle and
// the link state it shows, the handshake's time-outs, the polling watchdog,
// the port list's refresh and the device id chosen.
#pragma once

#include "device/link/frames.h"
#include "device/link/link_events.h"
#include "device/link/link_timers.h"
#include "device/link/port_list_refill.h"
#include "device/link/serial_link.h"
#include "device/link/transfer_timers.h"
#include "device/settings_model.h"
#include "platform/dialogs/dialogs.h"

namespace z9k {

namespace link_text {
inline constexpr const char* kNoPort = "No port.";
inline constexpr const char* kNoAnswer = "overtime,please make suer the device id correct.";
inline constexpr const char* kWrongDevice = "Please make suer the device is right.";
inline constexpr const char* kTryAgain = "overtime,please try again.";
inline constexpr const char* kLost = "Disconnect.";
inline constexpr const char* kLostLocked = "Disconnect,this software will close.";
}  // namespace link_text

class Connection {
 public:
  // Binds the timers of this part.
  Connection(Model& model, LinkTimers& timers, TransferTimers transfer, SerialLink& serial,
             LinkEvents& events, Dialogs& dialogs, PortLister listPorts);
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Connects while the link is closed, disconnects otherwise.
  void connectClicked();
  // The device id list's item, 0..254, for ids 1..255.
  void deviceIdChosen(int index);

  // Empties both buffers and writes the eight-byte request at once.
  void sendDirectRequest(frames::Command cmd);

  void refillPortList();
  void portListRefreshFired();
  void connectProgressFired();
  void identityTimeoutFired();
  void wrongDeviceCloseFired();
  void handshakeTimeoutFired();
  void programRetryFired();
  void namesRetryFired();
  void retryTimeoutFired();
  void replyWatchdogFired();
  void portStateSampleFired();
  void identityWaitFired();

  // The window is closing: every timer of the link stops and the port closes.
  void shutDown();

  // Closes the link through the disconnect sequence, then says why.
  void endWith(const char* message);

  // The System page's waits for the processor. While one runs, a port that
  // breaks ends the link at once: most run with the meter poll, and so the
  // polling watchdog, off. Every disconnect ends them all.
  enum class Transfer : unsigned {
    SaveToPc,
    LoadFromPc,
    SaveAll,
    LoadAll,  // until the names that follow its closing program request
    Recall,
    Store,
    Lock,
    Unlock,
    Copy,
  };
  void transferBegan(Transfer t) { transfers_ |= bit(t); }
  void transferEnded(Transfer t) { transfers_ &= ~bit(t); }
  // The serial link found its port of no more use.
  void portBroke();
  void brokenPortCloseFired();

 private:
  static unsigned bit(Transfer t) { return 1u << unsigned(t); }
  void connectSequence();
  void disconnectSequence();
  void stopLinkTimers();
  void stopTransfers();
  void forgetTransfers();
  void writeOwedImage();

  Model& model_;
  LinkTimers& t_;
  TransferTimers transfer_;
  SerialLink& serial_;
  LinkEvents& events_;
  Dialogs& dialogs_;
  PortLister listPorts_;
  // The link state last reported: open from a connect attempt on.
  bool linkOpen_ = false;
  unsigned transfers_ = 0;  // one bit for each Transfer running
};

}  // namespace z9k
