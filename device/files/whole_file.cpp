#include "device/files/whole_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/serial/unique_fd.h"

namespace z9k {

namespace fs = std::filesystem;

namespace {

// The file that path names once its chain of links is followed; a dangling
// link names the file a write through it creates. Sets error when there is none.
fs::path linkedFile(const fs::path& path, int& error) {
  constexpr int kMaxHops = 40;
  fs::path file = path;
  for (int hop = 0;; ++hop) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return file;
    if (hop == kMaxHops) {
      error = ELOOP;
      return {};
    }
    std::error_code ec;
    const fs::path target = fs::read_symlink(file, ec);
    if (ec) {
      error = ec.value();
      return {};
    }
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
}

// 0 once every byte is taken, else the error.
int writeAll(int fd, std::string_view bytes, const WriteCall& write) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    // A file takes nothing only when its disk is full.
    if (n == 0) return ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// A hidden name beside the file, short enough whatever the file's name.
std::string temporaryName(const fs::path& file, int attempt) {
  constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char random[6] = {};
  if (::getrandom(random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random)) {
    // A name that can be guessed cannot collide either: the create is exclusive.
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    for (std::size_t i = 0; i < sizeof random; ++i)
      random[i] = static_cast<unsigned char>((now >> (8 * i)) + attempt);
  }
  std::string name = "." + file.filename().string().substr(0, 200) + ".";
  for (unsigned char r : random) name += kLetters[r % (sizeof kLetters - 1)];
  return name;
}

// A new file beside the given one, with the mode a create gives under the umask.
UniqueFd createTemporary(const fs::path& file, fs::path& temporary) {
  const fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    temporary = dir / temporaryName(file, attempt);
    UniqueFd fd(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (fd || errno != EEXIST) return fd;
  }
  return UniqueFd();
}

// 0 once the bytes are on the disk under the file's name, else the error.
int fillAndRename(UniqueFd fd, const fs::path& temporary, const fs::path& file,
                  std::optional<mode_t> keptMode, std::string_view bytes, const WriteCall& write) {
  if (keptMode && ::fchmod(fd.get(), *keptMode) != 0) return errno;
  if (const int error = writeAll(fd.get(), bytes, write)) return error;
  if (::fsync(fd.get()) != 0) return errno;
  if (::close(fd.release()) != 0) return errno;
  if (::rename(temporary.c_str(), file.c_str()) != 0) return errno;
  return 0;
}

// A device or FIFO is no file to replace.
int writeInPlace(const fs::path& file, std::string_view bytes, const WriteCall& write) {
  UniqueFd fd(::open(file.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC));
  if (!fd) return errno;
  if (const int error = writeAll(fd.get(), bytes, write)) return error;
  if (::close(fd.release()) != 0) return errno;
  return 0;
}

int writeWhole(const std::string& path, std::string_view bytes, const WriteCall& write) {
  int error = 0;
  const fs::path file = linkedFile(path, error);
  if (error != 0) return error;

  std::optional<mode_t> keptMode;
  struct stat old {};
  if (::stat(file.c_str(), &old) == 0) {
    if (S_ISDIR(old.st_mode)) return EISDIR;
    if (!S_ISREG(old.st_mode)) return writeInPlace(file, bytes, write);
    // A rename would replace a file that refuses writes.
    if (::access(file.c_str(), W_OK) != 0) return errno;
    keptMode = old.st_mode & 07777;
  } else if (errno != ENOENT) {
    return errno;
  }
  fs::path temporary;
  UniqueFd fd = createTemporary(file, temporary);
  if (!fd) return errno;
  error = fillAndRename(std::move(fd), temporary, file, keptMode, bytes, write);
  if (error != 0) ::unlink(temporary.c_str());
  return error;
}

}  // namespace

std::optional<std::string> writeFileWhole(const std::string& path, std::string_view bytes,
                                          const WriteCall& write) {
  if (const int error = writeWhole(path, bytes, write)) return std::strerror(error);
  return std::nullopt;
}

}  // namespace z9k
