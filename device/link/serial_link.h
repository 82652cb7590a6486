// The link's one serial port: open, close, the reader's notifications handled
// on the main thread as upper-case hex appended to the receive buffer, writes,
// and the pause that keeps messages running.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "device/settings_model.h"
#include "platform/serial/serial_port.h"
#include "platform/time/event_pump.h"

namespace z9k {

class SerialLink {
 public:
  // Makes the port; the sink posts each notification to the main thread.
  using PortFactory = std::function<std::unique_ptr<SerialPort>(SerialPort::NotifySink)>;

  SerialLink(LinkState& link, EventPump& pump, const PortFactory& makePort);
  // Closes the port and joins its reader.
  ~SerialLink();
  SerialLink(const SerialLink&) = delete;
  SerialLink& operator=(const SerialLink&) = delete;

  // Opens portPath; portOpen tells whether it worked.
  void openCommPort();
  void startCommReader();
  // Only while portOpen: closes the port (ending a broken state too), clears portOpen.
  void closeCommPort();
  // The link is being closed: until the port closes, bytes are still taken in
  // but not dispatched, nothing is written, and the link no longer counts as up.
  void beginClose() { closing_ = true; }
  // Writes transmitFrame unless the port is closed, broken or closing; true
  // once every byte is taken. A failed write keeps portOpen set, so the
  // watchdogs still see the link and end it.
  bool writeTransmitFrame();
  // Each open begins a new link; an operation that pauses keeps the one it
  // began on and goes on only while that one is still up.
  std::uint64_t linkId() const { return linkId_; }
  bool linkUp(std::uint64_t id) const { return link_.portOpen && !closing_ && id == linkId_; }
  bool linkUp() const { return linkUp(linkId_); }
  void pauseWithMessages(int ms) { pump_.pauseWithMessages(ms); }
  // A pause that ends early once that link is no longer up; true while it is.
  bool pauseWhileUp(std::uint64_t id, int ms) {
    pump_.pauseWithMessages(ms, [this, id] { return linkUp(id); });
    return linkUp(id);
  }

  // Runs on the main thread for every notification the reader posted.
  void readerNotified(std::uint64_t session);

  // Called after each batch of bytes is appended.
  std::function<void()> processReceiveBuffer;
  // Called whenever the open link finds its port of no more use: a write or a
  // read failed, or the reader saw the line hang up.
  std::function<void()> portBroke;

  SerialPort& port() { return *port_; }

 private:
  void reportBroken();

  LinkState& link_;
  EventPump& pump_;
  // Notifications still queued in the pump when the link goes away do nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::unique_ptr<SerialPort> port_;
  std::uint64_t linkId_ = 0;
  bool closing_ = false;
};

// Every byte as two upper-case hex digits, appended in order.
void appendHex(std::string& text, const std::uint8_t* bytes, std::size_t n);

}  // namespace z9k
