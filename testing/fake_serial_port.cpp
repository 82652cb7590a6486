/*
 * Joins a fake port to a simulated processor within one process. write() moves the virtual clock
 * by the bytes' line time before the processor receives them; its output returns through deliver()
 * and arrive() into a queue that read() drains. Each notification carries the session number and
 * holds back the next until handlerDone(). Line and port point at each other, and each destructor
 * clears the other's pointer.
 */
#include "testing/fake_serial_port.h"

#include <algorithm>
#include <utility>

namespace z9k::sim {

FakeLine::FakeLine(VirtualHost& host, LineTiming timing)
    : host_(host),
      timing_(timing),
      processor_(
          host.clock(),
          [this](std::uint32_t ms, std::function<void()> action) {
            host_.schedule(ms, std::move(action));
          },
          [this](std::span<const std::uint8_t> bytes) { deliver(bytes); }, timing) {
  processor_.setHangUpHandler([this] { hungUp(); });
}

FakeLine::~FakeLine() {
  if (port_) port_->line_ = nullptr;
}

void FakeLine::deliver(std::span<const std::uint8_t> bytes) {
  if (port_) port_->arrive(bytes);
}

void FakeLine::hungUp() {
  if (port_) port_->hangUp();
}

FakeSerialPort::FakeSerialPort(FakeLine& line, NotifySink notify, std::set<std::string> paths)
    : line_(&line), notify_(std::move(notify)), paths_(std::move(paths)) {
  // The older port loses its line here: its next write breaks it and later opens fail, so it can
  // no longer reach the processor.
  if (line.port_) line.port_->line_ = nullptr;
  line.port_ = this;
}

FakeSerialPort::~FakeSerialPort() {
  if (line_ && line_->port_ == this) line_->port_ = nullptr;
}

bool FakeSerialPort::open(const std::string& path) {
  // A hung-up line is an unplugged adapter: its device node is gone.
  if (open_ || faults.open || !paths_.contains(path) || !line_ || line_->processor().hungUp())
    return false;
  open_ = true;
  // A notification still unhandled at the last close would otherwise keep the new session from
  // ever posting.
  done_ = true;
  openedPath_ = path;
  newSession();
  return true;
}

void FakeSerialPort::close() {
  if (!open_) return;
  open_ = false;
  newSession();
}

void FakeSerialPort::newSession() {
  broken_ = false;
  hungUp_ = hangUpToTell_ = hangUpTold_ = false;
  readerStarted_ = readerRunning_ = false;
  received_.clear();
  // The number changes on open, close and break, so a notification posted earlier can be told from
  // a current one.
  ++session_;
}

// The port stays open but unusable until it is closed and opened again. The false result lets
// write() return this call directly.
bool FakeSerialPort::markBroken() {
  readerRunning_ = false;
  received_.clear();
  broken_ = true;
  ++session_;
  return false;
}

// As on a pseudo-terminal whose master has closed: the reader posts once more
// and ends, the status query fails, reads find nothing and writes fail.
void FakeSerialPort::hangUp() {
  if (!usable()) return;
  hungUp_ = true;
  // Taken before the reader is stopped: without a running reader there is no last post to make.
  hangUpToTell_ = readerRunning_;
  readerRunning_ = false;
  received_.clear();
  tellHangUp();
}

// The last post waits, as every post does, for the one before to be handled.
void FakeSerialPort::tellHangUp() {
  if (!hangUpToTell_ || !done_) return;
  hangUpToTell_ = false;
  hangUpTold_ = true;
  done_ = false;
  notify_(session_);
}

bool FakeSerialPort::write(std::span<const std::uint8_t> bytes) {
  if (!usable()) return false;
  if (bytes.empty()) return true;
  // The old value is tested: starting from 2, two writes see 2 and 1 and pass, the third sees 0
  // and sets the lasting fault. Empty writes have returned already and do not count.
  if (faults.writesBeforeFailure && (*faults.writesBeforeFailure)-- <= 0) faults.write = true;
  if (faults.write || hungUp_ || !line_) return markBroken();
  VirtualHost& host = line_->host();
  const Tick at = host.clock().now();
  const auto lineTime = line_->timing().byteTime * static_cast<std::int64_t>(bytes.size());
  // Each write is rounded up by itself, so bytes worth 3.1 ms take 4 ms.
  host.sleepMs(
      static_cast<std::uint32_t>(std::chrono::ceil<std::chrono::milliseconds>(lineTime).count()));
  // What the host ran meanwhile may have ended the line: the drain then fails.
  if (!usable()) return false;
  if (hungUp_ || !line_) return markBroken();
  // Recorded only after the drain, so a write that fails leaves no entry.
  writes_.push_back({at, host.clock().now(), Bytes(bytes.begin(), bytes.end())});
  line_->processor().receive(bytes);
  return true;
}

std::optional<std::size_t> FakeSerialPort::bytesWaiting() {
  if (!usable() || faults.status || hungUp_) return std::nullopt;
  return received_.size();
}

long FakeSerialPort::read(std::uint8_t* buf, std::size_t max) {
  if (!usable()) return -1;
  if (max == 0) return 0;
  if (faults.read) {
    markBroken();
    return -1;
  }
  const std::size_t n = std::min(max, received_.size());
  std::copy_n(received_.begin(), n, buf);
  received_.erase(received_.begin(), received_.begin() + static_cast<std::ptrdiff_t>(n));
  return static_cast<long>(n);
}

void FakeSerialPort::purgeReceive() {
  if (usable()) received_.clear();
}

bool FakeSerialPort::startReader() {
  if (!usable() || readerStarted_ || faults.reader) return false;
  readerStarted_ = true;
  // On a line already hung up the reader never runs, yet its one last post is still made.
  readerRunning_ = !hungUp_;
  hangUpToTell_ = hungUp_;
  tellHangUp();
  notifyIfWaiting();
  return true;
}

void FakeSerialPort::handlerDone() {
  done_ = true;
  tellHangUp();
  notifyIfWaiting();
}

void FakeSerialPort::arrive(std::span<const std::uint8_t> bytes) {
  // A closed port's bytes are lost, as an open flushes the driver's queue.
  if (!usable() || hungUp_) return;
  received_.insert(received_.end(), bytes.begin(), bytes.end());
  notifyIfWaiting();
}

void FakeSerialPort::notifyIfWaiting() {
  if (!readerRunning_ || !done_ || received_.empty()) return;
  // Cleared before the sink is called, so that a handlerDone() from inside it is not overwritten.
  // Bytes arriving meanwhile only queue up, and handlerDone() posts again if some remain.
  done_ = false;
  notify_(session_);
}

}  // namespace z9k::sim
