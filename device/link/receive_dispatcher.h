// The one place the editor reacts to what the processor sends: recognises the
// replies at the front of the receive buffer in a fixed order, acts on each and
// removes what it consumed.
#pragma once

#include <string>

#include "device/link/connection.h"
#include "device/link/link_events.h"
#include "device/link/link_timers.h"
#include "device/link/transfer_timers.h"
#include "device/settings_model.h"
#include "platform/dialogs/dialogs.h"

namespace z9k {

namespace link_text {
inline constexpr const char* kPasswordChanged = "Change the password successfully!";
inline constexpr const char* kModel = "MORVENZ9K";
}  // namespace link_text

// Receive buffer lengths, in characters.
inline constexpr std::size_t kReceiveCap = 2000;
inline constexpr std::size_t kIdentityChars = 64;
inline constexpr std::size_t kMeterChars = 56;
inline constexpr std::size_t kProgramChars = 1336;
inline constexpr std::size_t kNamesChars = 1216;
inline constexpr std::size_t kDumpChars = 1338;

class ReceiveDispatcher {
 public:
  ReceiveDispatcher(Model& model, LinkTimers& timers, TransferTimers transfer,
                    Connection& connection, LinkEvents& events, Dialogs& dialogs);
  ReceiveDispatcher(const ReceiveDispatcher&) = delete;
  ReceiveDispatcher& operator=(const ReceiveDispatcher&) = delete;

  void processReceiveBuffer();
  void passwordNoticeFired();
  void dispatchAgainFired();

 private:
  // One pass of the tests over the front of the buffer.
  void dispatchFront();
  // A test of this pass would remove the frame now at the front.
  bool frontIsTaken() const;
  void identityReply();
  void meterReply();
  void presetDumpReply();
  void programReply();
  void namesReply();
  void startPolling();

  Model& model_;
  LinkTimers& t_;
  TransferTimers transfer_;
  Connection& connection_;
  LinkEvents& events_;
  Dialogs& dialogs_;
};

}  // namespace z9k
