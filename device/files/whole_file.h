// Writing a file whole or not at all: the bytes go to a new file beside it,
// which replaces it only once every byte is on the disk.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace z9k {

// The write(2) the bytes go through; tests give one that fails partway.
using WriteCall = std::function<ssize_t(int fd, const void* data, std::size_t size)>;

// Writes bytes as the file at path. A replaced file keeps its mode, a new one
// gets 0666 less the umask; a link is written through and stays a link. A
// terminal, FIFO or other device is written in place. On failure the file is
// as it was, nothing is left beside it, and the system's error text is returned.
std::optional<std::string> writeFileWhole(const std::string& path, std::string_view bytes,
                                          const WriteCall& write = ::write);

}  // namespace z9k
