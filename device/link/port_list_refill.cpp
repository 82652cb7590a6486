/*
 * Reports the port names first, then stores the paths in the same order, so one index serves both
 * lists.
 */
#include "device/link/port_list_refill.h"

#include <string>

namespace z9k {

std::optional<std::vector<std::string>> portNames(
    const std::optional<std::vector<PortEntry>>& ports) {
  // Keeps a failed listing distinct from an empty vector, which means no ports were found.
  if (!ports) return std::nullopt;
  std::vector<std::string> names;
  for (const PortEntry& p : *ports) names.push_back(p.name);
  return names;
}

void refillPortList(LinkEvents& events, LinkState& link, const PortLister& listPorts) {
  auto ports = listPorts();
  events.portsListed(portNames(ports));
  if (!ports || ports->empty()) return;
  std::vector<std::string> paths;
  for (const PortEntry& p : *ports) paths.push_back(p.path);
  link.portPaths = std::move(paths);
}

}  // namespace z9k
