// The device link as the main window owns it: the serial link, the send queue,
// the connection and the receive dispatcher over one set of timers, reporting
// to the window through LinkEvents.
#pragma once

#include "device/link/connection.h"
#include "device/link/link_events.h"
#include "device/link/link_timers.h"
#include "device/link/receive_dispatcher.h"
#include "device/link/send_queue.h"
#include "device/link/serial_link.h"
#include "device/link/transfer_timers.h"

namespace z9k {

class DeviceLink {
 public:
  DeviceLink(Model& model, EventPump& pump, Dialogs& dialogs, LinkEvents& events,
             TransferTimers transfer, PortLister listPorts,
             const SerialLink::PortFactory& makePort);
  // Closes the port and joins its reader before anything else goes.
  ~DeviceLink();
  DeviceLink(const DeviceLink&) = delete;
  DeviceLink& operator=(const DeviceLink&) = delete;

  LinkTimers& timers() { return timers_; }
  SerialLink& serial() { return serial_; }
  SendQueue& queue() { return queue_; }
  Connection& connection() { return connection_; }
  ReceiveDispatcher& dispatcher() { return dispatcher_; }

  // The window is closing: every link timer stops and the port closes.
  void shutDown() { connection_.shutDown(); }

 private:
  LinkTimers timers_;
  SerialLink serial_;
  SendQueue queue_;
  Connection connection_;
  ReceiveDispatcher dispatcher_;
};

}  // namespace z9k
