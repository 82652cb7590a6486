/*
 * Wires the parts of the device link together: the send queue writes through the serial link, and
 * the serial link calls back into the dispatcher and the connection.
 */
#include "device/link/device_link.h"

namespace z9k {

DeviceLink::DeviceLink(Model& model, EventPump& pump, Dialogs& dialogs, LinkEvents& events,
                       TransferTimers transfer, PortLister listPorts,
                       const SerialLink::PortFactory& makePort)
    : timers_(pump.timers()),
      serial_(model.link, pump, makePort),
      queue_(model, timers_, [this] { serial_.writeTransmitFrame(); }),
      connection_(model, timers_, transfer, serial_, events, dialogs, std::move(listPorts)),
      dispatcher_(model, timers_, transfer, connection_, events, dialogs) {
  // Both callbacks are set here because the serial link is constructed before the two objects they
  // reach.
  serial_.processReceiveBuffer = [this] { dispatcher_.processReceiveBuffer(); };
  serial_.portBroke = [this] { connection_.portBroke(); };
}

DeviceLink::~DeviceLink() {
  connection_.shutDown();
}

}  // namespace z9k
