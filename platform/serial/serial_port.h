// The serial port the device link talks through: an interface, so the link runs
// on the real termios port or on a scripted fake in tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace z9k {

class SerialPort {
 public:
  // Called from the reader thread when bytes are waiting, and once more when it
  // ends on a hang-up; it must only hand the session on to the main thread
  // (post it), never block or throw.
  using NotifySink = std::function<void(std::uint64_t session)>;

  // The main thread reads what is queued in pieces of at most this many bytes.
  static constexpr std::size_t kReadPiece = 1024;

  virtual ~SerialPort() = default;

  // Opens and configures the device, or fails leaving nothing open.
  virtual bool open(const std::string& path) = 0;
  // Stops the reader and closes everything; returns promptly whatever is in
  // flight. Also ends the broken state.
  virtual void close() = 0;
  // Stays true while broken, until close().
  virtual bool isOpen() const = 0;
  // A read or write failed: the port has shut itself down and does nothing more.
  virtual bool broken() const = 0;
  // The reader saw the line hang up (or fail) and ended; until close().
  virtual bool hungUp() const { return false; }

  // Blocks until every byte is taken and sent, within a bound; a failure or
  // time-out marks the port broken. An empty frame writes nothing and succeeds.
  virtual bool write(std::span<const std::uint8_t> bytes) = 0;
  // Bytes waiting in the receive queue; nullopt when the query fails.
  virtual std::optional<std::size_t> bytesWaiting() = 0;
  // Non-blocking: the bytes read, 0 when none are waiting, -1 on failure (which
  // marks the port broken) or when the port is not usable.
  virtual long read(std::uint8_t* buf, std::size_t max) = 0;
  // Drops whatever waits in the receive queue.
  virtual void purgeReceive() = 0;

  // Starts the reader thread, which posts a notification when bytes arrive and
  // then posts no other until handlerDone().
  virtual bool startReader() = 0;
  // The main thread has finished with the current session's last notification.
  virtual void handlerDone() = 0;
  // Changes at every open, close and break: a notification tagged with another
  // value comes from an earlier port and must be ignored.
  virtual std::uint64_t session() const = 0;
};

}  // namespace z9k
