// The serial port on a POSIX terminal device: exclusive open, raw 9600 8N1 line,
// a reader thread that only signals arrivals, bounded writes, a close that never
// hangs.
//
// Exclusive means three locks, the ones other serial programs take: a UUCP lock
// file (uucp_lock.h), an advisory flock on the device and the terminal's exclusive
// mode (TIOCEXCL). A port with any of them taken does not open, except that root
// is not stopped by exclusive mode; an open port holds all three. A program that
// takes none of them is not seen and shares the port.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "platform/serial/handshake.h"
#include "platform/serial/serial_port.h"
#include "platform/serial/unique_fd.h"
#include "platform/serial/uucp_lock.h"

namespace z9k {

class TermiosPort final : public SerialPort {
 public:
  // The UUCP lock file is LCK..<the file name of the device a path resolves to> in lockDir.
  explicit TermiosPort(NotifySink notify, std::string lockDir = kUucpLockDir);
  TermiosPort(const TermiosPort&) = delete;
  TermiosPort& operator=(const TermiosPort&) = delete;
  ~TermiosPort() override;

  bool open(const std::string& path) override;
  void close() override;
  bool isOpen() const override { return open_; }
  bool broken() const override { return broken_; }
  bool hungUp() const override { return hungUp_; }

  bool write(std::span<const std::uint8_t> bytes) override;
  std::optional<std::size_t> bytesWaiting() override;
  long read(std::uint8_t* buf, std::size_t max) override;
  void purgeReceive() override;

  bool startReader() override;
  void handlerDone() override { handshake_.signal(); }
  std::uint64_t session() const override { return session_; }

  // False once the reader has ended, by a hang-up, an error or a stop.
  bool readerRunning() const { return readerRunning_; }

 private:
  bool usable() const { return open_ && !broken_; }
  void readerLoop(int port, int wake, std::uint64_t session);
  void stopReader();
  void shutDown();
  bool markBroken();

  NotifySink notify_;
  std::string lockDir_;
  UucpLock uucpLock_;
  UniqueFd port_;
  UniqueFd wake_;
  Handshake handshake_;
  std::thread reader_;
  std::atomic<bool> readerRunning_ = false;
  std::atomic<bool> hungUp_ = false;
  bool open_ = false;
  bool broken_ = false;
  std::uint64_t session_ = 0;
};

}  // namespace z9k
