// The serial ports of the machine as the kernel names them (ttyUSB0, ttyACM0,
// ttyS0 only where a real UART stands behind it), plus symlinks in the device
// directory that lead to a terminal, sorted for the port list. The symlinks let a
// virtual port linked into /dev (which needs root) show as a real one.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace z9k {

struct PortEntry {
  std::string name;  // shown in the list: the device's or the symlink's name
  std::string path;  // what the connect opens
  bool operator==(const PortEntry&) const = default;
};

struct PortScanDirs {
  std::string dev = "/dev";
  std::string sys = "/sys/class/tty";
};

// Sorted as text without regard to case (ASCII). nullopt when a directory
// cannot be read, so the caller keeps the list it has.
std::optional<std::vector<PortEntry>> listSerialPorts(const PortScanDirs& dirs = {});

}  // namespace z9k
