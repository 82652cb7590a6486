// A pseudo-terminal for the port tests: the test plays the device on the master
// side and keeps a slave descriptor of its own to look at the line settings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/serial/unique_fd.h"

namespace z9k::test {

class Pty {
 public:
  Pty();

  const std::string& slavePath() const { return slavePath_; }
  int slave() const { return slave_.get(); }

  void send(const std::vector<std::uint8_t>& bytes);
  // Blocks until n bytes have come from the port.
  std::vector<std::uint8_t> receive(std::size_t n);
  // Blocks until the slave side has received what was sent.
  void waitSlaveReadable();
  // The device hangs up.
  void closeMaster() { master_.reset(); }
  bool hasMaster() const { return static_cast<bool>(master_); }

 private:
  UniqueFd master_;
  UniqueFd slave_;
  std::string slavePath_;
};

// A directory of the test's own under the temporary directory, removed with
// everything in it.
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& tag);
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Bytes that take every value and do not repeat with a short period.
std::vector<std::uint8_t> patternBytes(std::size_t n);

// Descriptors this process holds, to see that nothing leaks or is closed twice.
int openFdCount();

}  // namespace z9k::test
