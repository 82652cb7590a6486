#include "device/link/serial_link.h"

#include <algorithm>
#include <array>

namespace z9k {

namespace {

constexpr std::uint32_t kNotifySleepMs = 50;

// Tells the reader the notification is handled, on every way out, unless the
// port it came from is gone (closed, broken or reopened meanwhile).
class HandlerDone {
 public:
  HandlerDone(SerialPort& port, std::uint64_t session) : port_(port), session_(session) {}
  ~HandlerDone() {
    if (port_.isOpen() && !port_.broken() && port_.session() == session_) port_.handlerDone();
  }
  HandlerDone(const HandlerDone&) = delete;
  HandlerDone& operator=(const HandlerDone&) = delete;

 private:
  SerialPort& port_;
  std::uint64_t session_;
};

}  // namespace

void appendHex(std::string& text, const std::uint8_t* bytes, std::size_t n) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  text.reserve(text.size() + 2 * n);
  for (std::size_t i = 0; i < n; ++i) {
    text.push_back(kDigits[bytes[i] >> 4]);
    text.push_back(kDigits[bytes[i] & 0x0F]);
  }
}

SerialLink::SerialLink(LinkState& link, EventPump& pump, const PortFactory& makePort)
    : link_(link), pump_(pump) {
  std::weak_ptr<bool> alive = alive_;
  EventPump* p = &pump_;
  port_ = makePort([this, p, alive](std::uint64_t session) {
    p->post([this, alive, session] {
      if (alive.lock()) readerNotified(session);
    });
  });
}

SerialLink::~SerialLink() {
  alive_.reset();
  port_->close();
  link_.portOpen = false;
}

void SerialLink::openCommPort() {
  closing_ = false;
  link_.portOpen = !link_.portPath.empty() && port_->open(link_.portPath);
  if (link_.portOpen) ++linkId_;
}

void SerialLink::startCommReader() {
  // A reader that cannot start leaves the link open and deaf: the identity
  // watchdog ends the attempt.
  if (link_.portOpen) port_->startReader();
}

void SerialLink::closeCommPort() {
  closing_ = false;
  if (!link_.portOpen) return;
  port_->close();
  link_.portOpen = false;
}

bool SerialLink::writeTransmitFrame() {
  if (!link_.portOpen || closing_) return false;
  if (!port_->broken() && (link_.transmitFrame.empty() || port_->write(link_.transmitFrame)))
    return true;
  reportBroken();
  return false;
}

void SerialLink::reportBroken() {
  if (portBroke) portBroke();
}

void SerialLink::readerNotified(std::uint64_t session) {
  SerialPort& port = *port_;
  if (!port.isOpen() || port.broken() || port.session() != session) return;
  HandlerDone done(port, session);
  if (!link_.portOpen) {
    // Nothing is taken in; what waits would make the reader post again at once.
    port.purgeReceive();
    return;
  }
  if (port.hungUp()) {
    if (!closing_) reportBroken();
    return;
  }
  pump_.sleepMs(kNotifySleepMs);
  const std::optional<std::size_t> waiting = port.bytesWaiting();
  if (!waiting) {
    port.purgeReceive();
    return;
  }
  if (*waiting == 0) return;
  std::array<std::uint8_t, SerialPort::kReadPiece> piece;
  for (std::size_t taken = 0; taken < *waiting;) {
    const long n = port.read(piece.data(), std::min(piece.size(), *waiting - taken));
    if (n <= 0) break;
    appendHex(link_.receiveHexBuffer, piece.data(), std::size_t(n));
    taken += std::size_t(n);
  }
  // A closing link takes its bytes in and acts on none of them.
  if (closing_) return;
  if (port.broken()) reportBroken();
  if (processReceiveBuffer) processReceiveBuffer();
}

}  // namespace z9k
