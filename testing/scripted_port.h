// A serial port on virtual time for the link's tests and fuzzer: bytes arrive
// when a test (or a simulated processor) says so, writes take the line's time
// and are recorded, and every failure the link must survive can be switched on.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/serial/serial_port.h"
#include "platform/time/event_host.h"
#include "platform/time/timer.h"

namespace z9k::test {

class ScriptedPort final : public SerialPort {
 public:
  struct Written {
    std::uint64_t at;  // elapsed ms of the timer service when the write began
    std::vector<std::uint8_t> bytes;
  };

  ScriptedPort(NotifySink notify, EventHost& host, TimerService& timers)
      : notify_(std::move(notify)), host_(host), timers_(timers) {}

  // Paths that fail to open.
  std::set<std::string> missing;
  bool failStatus = false;
  bool failRead = false;
  bool failWrite = false;
  bool readerFails = false;
  // About 1.04 ms a byte, as at 9600 baud 8N1.
  std::uint32_t microsPerByte = 1042;
  // Whatever was written, once it is on the line.
  std::function<void(std::span<const std::uint8_t>)> onWrite;

  std::vector<Written> writes;
  std::vector<std::size_t> readPieces;
  std::vector<std::string> opened;
  int handlerDoneCalls = 0;
  int notifications = 0;

  // Bytes from the far end; lost while the port is closed or broken.
  void arrive(std::span<const std::uint8_t> bytes) {
    if (!usable()) return;
    queue_.insert(queue_.end(), bytes.begin(), bytes.end());
    notifyIfDue();
  }
  // The far end hangs up: the reader ends, as on a hang-up of a real line.
  void hangUp() { reader_ = false; }
  std::size_t queued() const { return queue_.size(); }

  bool open(const std::string& path) override {
    if (open_ || missing.count(path)) return false;
    open_ = true;
    broken_ = false;
    done_ = true;
    ++session_;
    opened.push_back(path);
    return true;
  }
  void close() override {
    if (!open_) return;
    open_ = broken_ = reader_ = false;
    queue_.clear();
    ++session_;
  }
  bool isOpen() const override { return open_; }
  bool broken() const override { return broken_; }

  bool write(std::span<const std::uint8_t> bytes) override {
    if (!usable()) return false;
    if (bytes.empty()) return true;
    writes.push_back({timers_.elapsed(), {bytes.begin(), bytes.end()}});
    owedMicros_ += std::uint64_t(microsPerByte) * bytes.size();
    host_.sleepMs(std::uint32_t(owedMicros_ / 1000));
    owedMicros_ %= 1000;
    if (failWrite) return breakDown();
    if (onWrite) onWrite(bytes);
    return true;
  }
  std::optional<std::size_t> bytesWaiting() override {
    if (!usable() || failStatus) return std::nullopt;
    return queue_.size();
  }
  long read(std::uint8_t* buf, std::size_t max) override {
    if (!usable()) return -1;
    if (failRead) {
      breakDown();
      return -1;
    }
    const std::size_t n = std::min(max, queue_.size());
    std::copy_n(queue_.begin(), n, buf);
    queue_.erase(queue_.begin(), queue_.begin() + long(n));
    readPieces.push_back(n);
    return long(n);
  }
  void purgeReceive() override { queue_.clear(); }

  bool startReader() override {
    if (!usable() || readerFails) return false;
    reader_ = true;
    notifyIfDue();
    return true;
  }
  void handlerDone() override {
    ++handlerDoneCalls;
    done_ = true;
    notifyIfDue();
  }
  std::uint64_t session() const override { return session_; }

 private:
  bool usable() const { return open_ && !broken_; }
  bool breakDown() {
    broken_ = true;
    reader_ = false;
    queue_.clear();
    ++session_;
    return false;
  }
  // The reader posts again once the last notification is handled and bytes wait.
  void notifyIfDue() {
    if (!reader_ || !done_ || queue_.empty()) return;
    done_ = false;
    ++notifications;
    notify_(session_);
  }

  NotifySink notify_;
  EventHost& host_;
  TimerService& timers_;
  std::deque<std::uint8_t> queue_;
  bool open_ = false;
  bool broken_ = false;
  bool reader_ = false;
  bool done_ = true;
  std::uint64_t session_ = 0;
  std::uint64_t owedMicros_ = 0;
};

}  // namespace z9k::test
