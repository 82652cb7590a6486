// Connecting to one processor and watching the link: the connect button whose
// caption is the link state, the handshake's time-outs, the polling watchdog,
// the port list's refresh and the device id list.
#pragma once

#include "device/link/frames.h"
#include "device/link/link_controls.h"
#include "device/link/link_timers.h"
#include "device/link/link_window.h"
#include "device/link/port_list_refill.h"
#include "device/link/serial_link.h"
#include "device/settings_model.h"
#include "platform/dialogs/dialogs.h"

namespace z9k {

namespace link_text {
inline constexpr const char* kClosed = "Disconnect";  // the caption while no link is open
inline constexpr const char* kOpen = "Connect";
inline constexpr const char* kNoPort = "No port.";
inline constexpr const char* kNoAnswer = "overtime,please make suer the device id correct.";
inline constexpr const char* kWrongDevice = "Please make suer the device is right.";
inline constexpr const char* kTryAgain = "overtime,please try again.";
inline constexpr const char* kLost = "Disconnect.";
inline constexpr const char* kLostLocked = "Disconnect,this software will close.";
}  // namespace link_text

class Connection {
 public:
  // Binds the button, the device id list and the timers of this part.
  Connection(Model& model, LinkControls& controls, LinkTimers& timers, TransferTimers transfer,
             SerialLink& serial, LinkWindow& window, Dialogs& dialogs, PortLister listPorts);
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Connects while the caption reads "Disconnect", disconnects otherwise.
  void RzButton25Click();
  void RzComboBox2Change();

  // Empties both buffers and writes the eight-byte request at once.
  void SendDirectRequest(frames::Command cmd);

  void RefillPortList();
  void refurbishTimer();
  void Timer6Timer();
  void chcon3Timer();
  void chcon4Timer();
  void chconTimer();
  void chcon112Timer();
  void chcon188Timer();
  void chcon189Timer();
  void intimerTimer();
  void Timer389Timer();
  void identityWaitTimer();

  // The window is closing: every timer of the link stops and the port closes.
  void shutDown();

  // Closes the link through the disconnect sequence, then says why.
  void endWith(const char* message);

 private:
  void connectSequence();
  void disconnectSequence();
  void stopSendQueue();
  void stopTransfers();
  void forgetTransfers();

  Model& model_;
  LinkControls& c_;
  LinkTimers& t_;
  TransferTimers transfer_;
  SerialLink& serial_;
  LinkWindow& window_;
  Dialogs& dialogs_;
  PortLister listPorts_;
};

}  // namespace z9k
