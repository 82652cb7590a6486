/*
 * Helpers for serial tests: a pseudo-terminal pair whose master end the test writes and reads, a
 * temporary directory that is removed with its object, a repeatable byte pattern and a count of
 * open descriptors. Failed system calls in the terminal helpers throw.
 */
#include "tests/platform/serial/pty.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace z9k::test {

Pty::Pty() : master_(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
  // The slave can be opened only once the master is granted and unlocked.
  if (!master_ || ::grantpt(master_.get()) != 0 || ::unlockpt(master_.get()) != 0) {
    throw std::runtime_error("no pseudo-terminal");
  }
  slavePath_ = ::ptsname(master_.get());
  // Opened before the port so that its exclusive mark does not shut the test out.
  slave_ = UniqueFd(::open(slavePath_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  if (!slave_) throw std::runtime_error("cannot open " + slavePath_);
}

void Pty::send(const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // A write may take only part of the bytes, so the loop goes on from done.
    ssize_t n = ::write(master_.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0) throw std::runtime_error("master write failed");
    done += static_cast<std::size_t>(n);
  }
}

std::vector<std::uint8_t> Pty::receive(std::size_t n) {
  std::vector<std::uint8_t> got(n);
  std::size_t done = 0;
  while (done < n) {
    // Blocks until something arrives, so asking for more bytes than were sent would wait on.
    ssize_t r = ::read(master_.get(), got.data() + done, n - done);
    if (r <= 0) throw std::runtime_error("master read failed");
    done += static_cast<std::size_t>(r);
  }
  return got;
}

void Pty::waitSlaveReadable() {
  pollfd p{slave_.get(), POLLIN, 0};
  if (::poll(&p, 1, -1) != 1) throw std::runtime_error("slave poll failed");
}

ScratchDir::ScratchDir(const std::string& tag) {
  std::string pattern = std::filesystem::temp_directory_path() / ("z9k-" + tag + "-XXXXXX");
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("no scratch directory");
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  // With an error_code a failed removal does not throw, which in a destructor would end the
  // program.
  std::filesystem::remove_all(path_, ec);
}

std::vector<std::uint8_t> patternBytes(std::size_t n) {
  std::vector<std::uint8_t> bytes(n);
  // The i / 256 term makes blocks differ: byte 0 is 11 and byte 256 is 12.
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + i / 256 + 11);
  return bytes;
}

int openFdCount() {
  int n = 0;
  // The iterator's own descriptor is counted too, so compare two counts.
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

}  // namespace z9k::test
