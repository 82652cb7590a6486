/*
 * Links a simulator's terminal at a given path, clearing the path first when leftBehind finds a
 * dead link there.
 */
#include "tools/processor-sim/terminal_link.h"

#include <system_error>

namespace z9k::sim {

namespace fs = std::filesystem;

namespace {

bool leftBehind(const fs::path& link, const fs::path& terminals) {
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(link, ec))) return false;
  const fs::path target = fs::read_symlink(link, ec);
  // With the default folder, a link to /dev/pts/7 is left behind once /dev/pts/7 has gone; a link
  // to /dev/ttyUSB0 never is, since its parent is /dev.
  return !ec && target.parent_path() == terminals && !fs::exists(target, ec);
}

}  // namespace

std::optional<std::string> linkTerminal(const fs::path& link,
                                        const std::function<std::string()>& open,
                                        const fs::path& terminals) {
  std::error_code ec;
  // Looks at the link itself, so a dangling one counts as present.
  if (fs::exists(fs::symlink_status(link, ec))) {
    if (!leftBehind(link, terminals))
      return link.string() +
             " exists and is not a link this tool left; not replacing it. Give another path"
             " in /dev as the last argument, for example processor-sim /dev/ttySIM0";
    fs::remove(link, ec);
  }
  // If the removal failed, the path is still taken and this call reports it through ec.
  fs::create_symlink(open(), link, ec);
  if (ec) return "cannot link " + link.string() + ": " + ec.message();
  return std::nullopt;
}

}  // namespace z9k::sim
