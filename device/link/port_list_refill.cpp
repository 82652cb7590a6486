#include "device/link/port_list_refill.h"

#include <string>

namespace z9k {

void RefillPortList(ComboBox& list, LinkState& link, const PortLister& listPorts) {
  auto ports = listPorts();
  std::vector<std::string> paths;
  if (ports) {
    std::vector<std::string> names;
    for (const PortEntry& p : *ports) {
      names.push_back(p.name);
      paths.push_back(p.path);
    }
    list.setItems(names);
  }
  list.setItemIndex(list.count() - 1);
  if (ports && !paths.empty()) link.PortNumbers = std::move(paths);
}

}  // namespace z9k
