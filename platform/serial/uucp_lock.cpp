#include "platform/serial/uucp_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/serial/unique_fd.h"

namespace z9k {

namespace {

enum class Holder { None, Alive, Gone };

// The PID of an HDB lock file: blanks, digits, blanks.
std::optional<pid_t> parsePid(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return std::nullopt;
  text.remove_prefix(first);
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pid);
  // Zero and negative values must not pass, as kill() takes them for process groups. "
  // 1234\n" yields 1234, "12x" yields nothing.
  if (error != std::errc() || pid <= 0) return std::nullopt;
  if (std::string_view(end, text.data() + text.size()).find_first_not_of(kBlanks) !=
      std::string_view::npos)
    return std::nullopt;
  return pid;
}

std::optional<pid_t> readPid(const std::string& path, bool& exists) {
  // O_NONBLOCK keeps the open from hanging on a FIFO; O_NOFOLLOW turns a symbolic link into ELOOP.
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  // Present but closed to us: another user's file, or a link in its place.
  exists = fd || errno == EACCES || errno == ELOOP;
  if (!fd) return std::nullopt;
  char text[32];
  const ssize_t n = ::read(fd.get(), text, sizeof text);
  if (n <= 0) return std::nullopt;
  return parsePid(std::string_view(text, static_cast<std::size_t>(n)));
}

// A file we cannot read as a PID, or one still being written, counts as held.
Holder holderOf(const std::string& path) {
  bool exists = false;
  const std::optional<pid_t> pid = readPid(path, exists);
  if (!exists) return Holder::None;
  if (!pid) return Holder::Alive;
  // Signal 0 only tests for existence; EPERM means the process lives under another user.
  if (::kill(*pid, 0) == 0 || errno == EPERM) return Holder::Alive;
  return Holder::Gone;
}

}  // namespace

// Emptying the source keeps its destructor from unlinking the file.
UucpLock::UucpLock(UucpLock&& other) noexcept : path_(std::exchange(other.path_, {})) {}

UucpLock& UucpLock::operator=(UucpLock&& other) noexcept {
  if (this != &other) {
    release();
    path_ = std::exchange(other.path_, {});
  }
  return *this;
}

bool UucpLock::acquire(const std::string& dir, const std::string& devicePath) {
  release();
  // Other programs lock the device, whichever link they opened it by.
  std::error_code ec;
  const std::filesystem::path device = std::filesystem::canonical(devicePath, ec);
  if (ec) return false;
  const std::string path = dir + "/LCK.." + device.filename().string();
  // Another program may take the file between our look and our create.
  constexpr int kAttempts = 3;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    switch (holderOf(path)) {
      case Holder::Alive:
        return false;
      case Holder::Gone:
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) return true;
        break;
      case Holder::None:
        break;
    }
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!fd && errno == EEXIST) continue;
    if (!fd) return true;
    char text[16];
    const int length = std::snprintf(text, sizeof text, "%10d\n", static_cast<int>(::getpid()));
    if (::write(fd.get(), text, static_cast<std::size_t>(length)) != length) {
      ::unlink(path.c_str());
      return true;
    }
    path_ = path;
    return true;
  }
  return false;
}

void UucpLock::release() {
  if (path_.empty()) return;
  bool exists = false;
  // The PID is read again because another program may have replaced the file.
  if (readPid(path_, exists) == ::getpid()) ::unlink(path_.c_str());
  path_.clear();
}

}  // namespace z9k
