#include "platform/serial/port_list.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace z9k {

namespace fs = std::filesystem;

namespace {

// Pseudo-terminals have no sysfs entry, yet a linked one is a virtual port.
constexpr std::string_view kPtyDir = "/dev/pts/";

bool allDigits(std::string_view s) {
  return !s.empty() &&
         std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool numbered(std::string_view name, std::string_view prefix) {
  return name.starts_with(prefix) && allDigits(name.substr(prefix.size()));
}

// ttyS ports exist whether or not a UART answers; the kernel gives the
// placeholders type 0 (unknown) and often no device.
bool realUart(const fs::path& sysEntry) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(sysEntry / "device", ec))) return false;
  std::ifstream in(sysEntry / "type");
  int type = 0;
  return static_cast<bool>(in >> type) && type != 0;
}

bool kernelSerialName(const std::string& name, const fs::path& sysDir) {
  for (std::string_view prefix : {"ttyUSB", "ttyACM", "ttyAMA", "rfcomm"}) {
    if (numbered(name, prefix)) return true;
  }
  return numbered(name, "ttyS") && realUart(sysDir / name);
}

bool underProc(const fs::path& p) {
  auto it = p.begin();
  return p.is_absolute() && ++it != p.end() && *it == "proc";
}

// Follows a symlink hop by hop, each hop's directory resolved, so that a chain
// through /proc (where /dev/stdin leads, to the user's own terminal) is seen.
std::optional<fs::path> linkTarget(fs::path link) {
  constexpr int kMaxHops = 40;
  for (int hop = 0; hop < kMaxHops; ++hop) {
    std::error_code ec;
    fs::path target = fs::read_symlink(link, ec);
    if (ec) return std::nullopt;
    if (target.is_relative()) target = link.parent_path() / target;
    fs::path dir = fs::canonical(target.parent_path(), ec);
    if (ec) return std::nullopt;
    fs::path next = dir / target.filename();
    if (underProc(next)) return std::nullopt;
    fs::file_status st = fs::symlink_status(next, ec);
    if (ec) return std::nullopt;
    if (!fs::is_symlink(st)) return next;
    link = next;
  }
  return std::nullopt;
}

// The controlling terminal, the consoles and the pty multiplexer are terminals
// but never a port to a processor.
bool linkedTerminal(const fs::path& target, const fs::path& sysDir) {
  std::error_code ec;
  if (!fs::is_character_file(fs::status(target, ec))) return false;
  const std::string name = target.filename().string();
  if (name == "ptmx" || name == "tty" || name == "console" || numbered(name, "tty")) {
    return false;
  }
  return target.string().starts_with(kPtyDir) || fs::exists(sysDir / name, ec);
}

bool lessIgnoringCase(const PortEntry& a, const PortEntry& b) {
  auto less = [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); };
  const std::string& x = a.name;
  const std::string& y = b.name;
  if (std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), less)) return true;
  if (std::lexicographical_compare(y.begin(), y.end(), x.begin(), x.end(), less)) return false;
  return x < y;
}

}  // namespace

std::optional<std::vector<PortEntry>> listSerialPorts(const PortScanDirs& dirs) {
  const fs::path devDir(dirs.dev);
  const fs::path sysDir(dirs.sys);
  std::error_code ec;
  if (!fs::is_directory(sysDir, ec)) return std::nullopt;
  fs::directory_iterator it(devDir, ec);
  if (ec) return std::nullopt;

  std::vector<PortEntry> ports;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) return std::nullopt;
    const fs::path& path = it->path();
    const std::string name = path.filename().string();
    fs::file_status st = it->symlink_status(ec);
    if (ec) continue;
    bool listed = false;
    if (fs::is_symlink(st)) {
      auto target = linkTarget(path);
      listed = target && linkedTerminal(*target, sysDir);
    } else {
      listed = !fs::is_directory(st) && kernelSerialName(name, sysDir);
    }
    if (listed) ports.push_back({name, path.string()});
  }
  std::sort(ports.begin(), ports.end(), lessIgnoringCase);
  return ports;
}

}  // namespace z9k
