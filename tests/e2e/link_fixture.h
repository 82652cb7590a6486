// The whole main window on the virtual clock with the simulated processor on
// the other end of a fake serial line, and helpers to read what went over it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "device/link/serial_link.h"
#include "testing/fake_serial_port.h"
#include "tests/ui/main/window_fixture.h"

namespace z9k::test {

inline std::string hexOf(const std::vector<std::uint8_t>& bytes) {
  std::string s;
  appendHex(s, bytes.data(), bytes.size());
  return s;
}

// One application for the whole test program.
inline const auto* const kGuiEnvironment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

struct LinkFixture : ::testing::Test {
  VirtualTime vt;
  ScriptedDialogs dialogs{&vt.pump};
  sim::FakeLine line{vt.host};
  sim::FakeSerialPort* port = nullptr;
  std::vector<PortEntry> ports{{"ttyUSB0", sim::FakeSerialPort::kDefaultPath}};
  std::unique_ptr<MainWindow> window;
  std::uint64_t clickedAt = 0;

  void SetUp() override {
    window = std::make_unique<MainWindow>(
        vt.pump, dialogs, [this] { return std::optional<std::vector<PortEntry>>(ports); },
        [this](SerialPort::NotifySink sink) {
          auto p = std::make_unique<sim::FakeSerialPort>(line, std::move(sink));
          port = p.get();
          return p;
        });
    window->prepareFirstShow();
    window->resized(MainWindow::kClientWidth + MainWindow::kFrameWidth);
  }

  sim::Processor& sim() { return line.processor(); }
  Model& model() { return window->model(); }
  DisplayState& display() { return window->display(); }
  LinkState& link() { return window->model().link; }
  LinkTimers& timers() { return window->link().timers(); }
  ShellControls& shell() { return window->shell(); }
  std::uint64_t now() { return vt.timers.elapsed(); }
  std::uint64_t sinceClick() { return now() - clickedAt; }

  void click() {
    clickedAt = now();
    shell().connectButton.userClick();
  }
  // Clicks connect and runs until polling has begun (or ms have passed).
  void connect(std::uint32_t ms = 3000) {
    click();
    vt.pump.runFor(ms);
  }
  // Runs in 1 ms steps until a message shows; the time since the click.
  std::uint64_t runUntilMessage(std::uint32_t limitMs = 20000) {
    const std::size_t before = dialogs.messages().size();
    for (std::uint32_t i = 0; i < limitMs && dialogs.messages().size() == before; ++i) {
      vt.pump.runFor(1);
    }
    return sinceClick();
  }

  // Command bytes of the frames the processor received, in order.
  std::vector<int> commands() {
    std::vector<int> out;
    for (const auto& f : line.processor().frames()) out.push_back(f.bytes.at(6));
    return out;
  }
  bool linkClosed() {
    return shell().connectButton.caption() == "Disconnect" && !link().portOpen && !port->isOpen();
  }
  // Puts the bytes into the receive buffer behind what is there and dispatches.
  void dispatch(const std::vector<std::uint8_t>& bytes) {
    appendHex(link().receiveHexBuffer, bytes.data(), bytes.size());
    window->link().dispatcher().processReceiveBuffer();
  }
};

}  // namespace z9k::test
