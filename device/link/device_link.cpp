#include "device/link/device_link.h"

namespace z9k {

DeviceLink::DeviceLink(Model& model, Form& form, EventPump& pump, Dialogs& dialogs,
                       LinkWindow& window, TransferTimers transfer, PortLister listPorts,
                       const SerialLink::PortFactory& makePort)
    : controls_(form),
      timers_(pump.timers()),
      serial_(model.link, pump, makePort),
      queue_(model, timers_, [this] { serial_.WriteTransmitFrame(); }),
      connection_(model, controls_, timers_, transfer, serial_, window, dialogs,
                  std::move(listPorts)),
      dispatcher_(model, controls_, timers_, transfer, connection_, window, dialogs) {
  serial_.ProcessReceiveBuffer = [this] { dispatcher_.ProcessReceiveBuffer(); };
}

DeviceLink::~DeviceLink() {
  connection_.shutDown();
}

}  // namespace z9k
