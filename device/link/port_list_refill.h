// Lists the machine's serial ports for the top bar, keeping the device path
// of each beside its name.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "device/link/link_events.h"
#include "device/settings_model.h"
#include "platform/serial/port_list.h"

namespace z9k {

// Nothing when the ports cannot be listed: the list is then left as it was.
using PortLister = std::function<std::optional<std::vector<PortEntry>>()>;

// The ports' names, nothing when they cannot be listed.
std::optional<std::vector<std::string>> portNames(
    const std::optional<std::vector<PortEntry>>& ports);

// The ports reported as listed; portPaths follows them unless the listing
// failed or came back empty.
void refillPortList(LinkEvents& events, LinkState& link, const PortLister& listPorts);

}  // namespace z9k
