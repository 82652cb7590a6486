// Fills the top bar's port list from the machine's serial ports, keeping the
// device path of each item beside it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "device/settings_model.h"
#include "platform/controls/combo_box.h"
#include "platform/serial/port_list.h"

namespace z9k {

// Nothing when the ports cannot be listed: the list is then left as it was.
using PortLister = std::function<std::optional<std::vector<PortEntry>>()>;

// The ports listed into the items, the last item selected (none when empty);
// PortNumbers follows the items unless the listing failed or came back empty.
void RefillPortList(ComboBox& list, LinkState& link, const PortLister& listPorts);

}  // namespace z9k
