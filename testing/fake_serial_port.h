// The editor's serial port on virtual time, wired in process to the simulated
// processor: writes take their line time, replies land when the line delivers them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/serial/serial_port.h"
#include "sim/processor.h"
#include "testing/virtual_host.h"

namespace z9k::sim {

class FakeSerialPort;

// The processor's end of the cable: owns the processor on the virtual host and
// hands its output to whichever fake port is plugged in. Both directions take
// the same time per byte.
class FakeLine {
 public:
  explicit FakeLine(VirtualHost& host, LineTiming timing = {});
  ~FakeLine();
  FakeLine(const FakeLine&) = delete;
  FakeLine& operator=(const FakeLine&) = delete;

  Processor& processor() { return processor_; }
  VirtualHost& host() { return host_; }
  const LineTiming& timing() const { return timing_; }

 private:
  friend class FakeSerialPort;
  void deliver(std::span<const std::uint8_t> bytes);
  void hungUp();

  VirtualHost& host_;
  LineTiming timing_;
  FakeSerialPort* port_ = nullptr;
  Processor processor_;
};

class FakeSerialPort final : public SerialPort {
 public:
  static constexpr const char* kDefaultPath = "/dev/ttyUSB0";

  // Every set flag makes that step fail until cleared; a failed read or write
  // breaks the port as the real one does.
  struct Faults {
    bool open = false;
    bool write = false;
    bool read = false;
    bool status = false;  // bytesWaiting()
    bool reader = false;  // startReader()
    // This many more writes succeed, then every write fails.
    std::optional<int> writesBeforeFailure;
  };

  struct Write {
    Tick at;    // when the write began
    Tick done;  // when its last byte was off the line
    Bytes bytes;
  };

  // Only the paths given open, each to the line; a newer port on the line unplugs this one.
  FakeSerialPort(FakeLine& line, NotifySink notify, std::set<std::string> paths = {kDefaultPath});
  ~FakeSerialPort() override;
  FakeSerialPort(const FakeSerialPort&) = delete;
  FakeSerialPort& operator=(const FakeSerialPort&) = delete;

  bool open(const std::string& path) override;
  void close() override;
  bool isOpen() const override { return open_; }
  bool broken() const override { return broken_; }
  // Only once the reader's last post has gone, as the real reader says so.
  bool hungUp() const override { return hangUpTold_; }

  // Blocks on the line: the virtual clock moves by the bytes' line time, running
  // what the host has scheduled meanwhile but no posted notification.
  bool write(std::span<const std::uint8_t> bytes) override;
  std::optional<std::size_t> bytesWaiting() override;
  long read(std::uint8_t* buf, std::size_t max) override;
  void purgeReceive() override;

  bool startReader() override;
  void handlerDone() override;
  std::uint64_t session() const override { return session_; }

  Faults faults;
  const std::vector<Write>& writes() const { return writes_; }
  // Drops the writes recorded so far, for a caller that has read them and runs on.
  void forgetWrites() { writes_.clear(); }
  // The path of the last successful open.
  const std::string& openedPath() const { return openedPath_; }
  bool readerRunning() const { return readerRunning_; }

 private:
  friend class FakeLine;
  void arrive(std::span<const std::uint8_t> bytes);
  void hangUp();
  void notifyIfWaiting();
  void tellHangUp();
  bool usable() const { return open_ && !broken_; }
  bool markBroken();
  // Open and close both start afresh: no fault state, no reader, nothing received.
  void newSession();

  FakeLine* line_;
  NotifySink notify_;
  std::set<std::string> paths_;
  std::deque<std::uint8_t> received_;
  std::vector<Write> writes_;
  std::string openedPath_;
  bool open_ = false;
  bool broken_ = false;
  bool hungUp_ = false;
  bool hangUpToTell_ = false;  // the reader's last post is still to come
  bool hangUpTold_ = false;
  bool readerStarted_ = false;  // until close, as a joinable thread would be
  bool readerRunning_ = false;
  bool done_ = true;  // false from a notification until handlerDone(): one at a time
  std::uint64_t session_ = 0;
};

}  // namespace z9k::sim
