// Fuzzes the receive path: arbitrary bytes arriving in arbitrary pieces and at
// arbitrary moments, read as hex and dispatched by the whole link, checking
// that the receive buffer stays upper-case hex pairs under its cap after every
// dispatch.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "device/link/device_link.h"
#include "testing/owned_transfer_timers.h"
#include "testing/recorded_link_events.h"
#include "testing/scripted_dialogs.h"
#include "testing/scripted_port.h"
#include "testing/time_fixture.h"

namespace {

using namespace z9k;

struct Rig {
  test::VirtualTime vt;
  ScriptedDialogs dialogs{&vt.pump};
  test::RecordedLinkEvents events;
  test::OwnedTransferTimers transfers{vt.timers};
  test::ScriptedPort* port = nullptr;
  Model model;
  std::unique_ptr<DeviceLink> link;

  Rig() {
    model.setStartValues();
    link = std::make_unique<DeviceLink>(
        model, vt.pump, dialogs, events, transfers.refs(),
        [] { return std::optional<std::vector<PortEntry>>(std::vector<PortEntry>{}); },
        [this](SerialPort::NotifySink sink) {
          auto p = std::make_unique<test::ScriptedPort>(std::move(sink), vt.host, vt.timers);
          port = p.get();
          return p;
        });
    link->serial().processReceiveBuffer = [this] {
      link->dispatcher().processReceiveBuffer();
      const std::string& buf = model.link.receiveHexBuffer;
      if (buf.size() >= 2000 || buf.size() % 2 != 0) std::abort();
      for (char c : buf) {
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) std::abort();
      }
    };
  }

  void ensureOpen() {
    if (model.link.portOpen && !port->broken()) return;
    link->serial().closeCommPort();
    model.link.portPath = "/dev/fuzz";
    link->serial().openCommPort();
    link->serial().startCommReader();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Rig rig;
  std::size_t i = 0;
  // Each piece: a control byte (length, whether a frame header leads it, the
  // transfer flags), then its bytes; time passes between pieces.
  while (i < size) {
    const std::uint8_t control = data[i++];
    std::size_t n = std::min<std::size_t>(size - i, (control & 0x1F) * 24 + 1);
    std::vector<std::uint8_t> piece;
    if (control & 0x80) piece = {0xF0, 0x00, 0x01, 0x2A, 0x03, 0x00};
    piece.insert(piece.end(), data + i, data + i + n);
    i += n;
    rig.model.transfer.saveAllPending = ((control >> 5) & 1) != 0;
    rig.model.transfer.saveToPcPending = ((control >> 6) & 1) != 0 && !(control & 0x80);
    rig.ensureOpen();
    rig.port->arrive(piece);
    rig.vt.pump.runFor(control & 0x40 ? 600 : 20);
  }
  return 0;
}
