/*
 * Runs a SerialLink on a ScriptedPort under virtual time and checks how arriving bytes become hex
 * text in the shared LinkState, and when frames go out. Arriving bytes post a notification to the
 * pump; when the pump runs it, the link sleeps, reads the queue, appends to receiveHexBuffer and
 * calls processReceiveBuffer. A test therefore has to run the pump after arrive() before it looks
 * at the result. Tests also set LinkState fields directly, since the link reads its path, port
 * flag and outgoing frame from there.
 */
#include "device/link/serial_link.h"

#include <gtest/gtest.h>

#include "testing/scripted_port.h"
#include "testing/time_fixture.h"

namespace z9k {
namespace {

using test::ScriptedPort;

// Member order matters. The link is built from vt and state, so both have to exist before it and
// outlive it. The factory runs during the link's construction and sets port, so port must be
// declared earlier, or its own nullptr initialiser would wipe the pointer out.
struct SerialLinkTest : ::testing::Test {
  test::VirtualTime vt;
  LinkState state;
  ScriptedPort* port = nullptr;
  int dispatched = 0;
  int broke = 0;                     // reports of a port of no more use
  std::vector<std::string> buffers;  // the receive buffer at each dispatch
  SerialLink link{state, vt.pump, [this](SerialPort::NotifySink sink) {
                    auto p = std::make_unique<ScriptedPort>(std::move(sink), vt.host, vt.timers);
                    // The link owns the port; this raw pointer stays usable because the same port
                    // object survives closing and reopening.
                    port = p.get();
                    return p;
                  }};

  void SetUp() override {
    link.processReceiveBuffer = [this] {
      ++dispatched;
      buffers.push_back(state.receiveHexBuffer);
    };
    link.portBroke = [this] { ++broke; };
  }
  // The result of the open is not checked here, so a test that depends on an open port has to look
  // at portOpen itself.
  void connect(const std::string& path = "/dev/ttyUSB0") {
    state.portPath = path;
    link.openCommPort();
    link.startCommReader();
  }
  void arrive(std::vector<std::uint8_t> bytes) { port->arrive(bytes); }
};

TEST_F(SerialLinkTest, OpenSetsThePortFlagOnlyWhenThePortOpens) {
  port->missing = {"/dev/gone"};
  // An empty path and a path the port cannot find end the same way, with the flag left clear.
  for (const char* path : {"", "/dev/gone"}) {
    state.portPath = path;
    link.openCommPort();
    EXPECT_FALSE(state.portOpen) << path;
  }
  connect();
  EXPECT_TRUE(state.portOpen);
  link.closeCommPort();
  EXPECT_FALSE(state.portOpen);
  EXPECT_FALSE(port->isOpen());
}

TEST_F(SerialLinkTest, ANotificationSleeps50MsThenAppendsEverythingQueuedAsUpperCaseHex) {
  connect();
  const std::uint64_t start = vt.timers.elapsed();
  // The leading zero of 0x0A has to survive: F0 0A AB gives "F00AAB", and the two bytes that come
  // at 30 ms add "7F00" to it.
  arrive({0xF0, 0x0A, 0xab});
  // Bytes that come during the sleep join the same read.
  vt.host.schedule(30, [this] { arrive({0x7F, 0x00}); });
  // One millisecond is enough to start the handler. The sleep inside it moves the clock on, which
  // is why 50 ms have passed when this returns.
  vt.pump.runFor(1);
  EXPECT_EQ(vt.timers.elapsed() - start, 50u);
  ASSERT_EQ(buffers, std::vector<std::string>{"F00AAB7F00"});
  EXPECT_EQ(port->handlerDoneCalls, 1);
}

TEST_F(SerialLinkTest, ABurstIsReadInPiecesOfAtMost1024BytesInOrder) {
  connect();
  // 2500 bytes need three reads, 1024 + 1024 + 452, but they lead to a single dispatch with the
  // whole burst in the buffer.
  std::vector<std::uint8_t> burst(2500);
  for (std::size_t i = 0; i < burst.size(); ++i) burst[i] = std::uint8_t(i);
  arrive(burst);
  vt.pump.runFor(100);
  EXPECT_EQ(port->readPieces, (std::vector<std::size_t>{1024, 1024, 452}));
  ASSERT_EQ(dispatched, 1);
  std::string expected;
  appendHex(expected, burst.data(), burst.size());
  EXPECT_EQ(state.receiveHexBuffer, expected);
  // Byte i holds i modulo 256 and takes two characters, so bytes 250 to 252 start at character
  // 500. This literal check does not lean on appendHex, which built the expected text above.
  EXPECT_EQ(state.receiveHexBuffer.substr(2 * 250, 6), "FAFBFC");
}

TEST_F(SerialLinkTest, AnEmptyQueueOrAFailedStatusAppendsNothingAndStillReleasesTheReader) {
  connect();
  arrive({0x01});
  // The notification is already posted, so the handler runs and finds nothing to read. It must
  // still report that it is done, or the reader would not be released.
  port->purgeReceive();  // gone before the handler reads
  vt.pump.runFor(100);
  EXPECT_EQ(dispatched, 0);
  EXPECT_EQ(port->handlerDoneCalls, 1);

  // With a failed status the queued bytes are thrown away, so they cannot turn up in front of a
  // later reply.
  port->failStatus = true;
  arrive({0x02, 0x03});
  vt.pump.runFor(100);
  EXPECT_EQ(dispatched, 0);
  EXPECT_TRUE(state.receiveHexBuffer.empty());
  EXPECT_EQ(port->queued(), 0u);  // purged
  EXPECT_EQ(port->handlerDoneCalls, 2);
}

TEST_F(SerialLinkTest, WithThePortFlagClearANotificationOnlyReleasesTheReader) {
  connect();
  // Only the flag is cleared; the port itself is still open. The byte leaves the port's queue
  // without reaching the buffer.
  state.portOpen = false;
  arrive({0xF0});
  vt.pump.runFor(100);
  EXPECT_EQ(dispatched, 0);
  EXPECT_TRUE(state.receiveHexBuffer.empty());
  EXPECT_EQ(port->queued(), 0u);
  EXPECT_EQ(port->handlerDoneCalls, 1);
}

TEST_F(SerialLinkTest, ALateNotificationFromAClosedPortDoesNothingEvenAfterAReopen) {
  connect();
  arrive({0xF0});
  // Without a notification waiting in the pump, the rest of the test would prove nothing.
  ASSERT_EQ(port->notifications, 1);
  link.closeCommPort();  // the notification is still queued in the pump
  // Reopening before the pump runs sets portOpen again, so the flag alone cannot tell the old
  // notification from a new one.
  connect("/dev/ttyUSB1");
  vt.pump.runFor(100);
  EXPECT_EQ(dispatched, 0);
  EXPECT_EQ(port->handlerDoneCalls, 0);
  EXPECT_EQ(vt.timers.elapsed(), 100u);  // not even the sleep
  arrive({0xF7});
  vt.pump.runFor(100);
  EXPECT_EQ(buffers, std::vector<std::string>{"F7"});
}

TEST_F(SerialLinkTest, ANotificationHandledAfterTheLinkIsGoneDoesNothing) {
  // The optional lets the test destroy this link while its notification is still queued. It has
  // its own port but shares state with the fixture's link.
  std::optional<SerialLink> other;
  ScriptedPort* p = nullptr;
  other.emplace(state, vt.pump, [&](SerialPort::NotifySink sink) {
    auto made = std::make_unique<ScriptedPort>(std::move(sink), vt.host, vt.timers);
    p = made.get();
    return made;
  });
  state.portPath = "/dev/ttyUSB0";
  other->openCommPort();
  other->startCommReader();
  p->arrive(std::vector<std::uint8_t>{0xF0});
  other.reset();
  // Destroying the link also clears the port flag in the state it shared.
  EXPECT_FALSE(state.portOpen);
  vt.pump.runFor(100);  // would touch the destroyed link
}

TEST_F(SerialLinkTest, WritesNeedAnOpenUsablePortAndAFrame) {
  state.transmitFrame = {0xF0, 0xF7};
  link.writeTransmitFrame();
  EXPECT_TRUE(port->writes.empty());
  connect();
  // The port is open now, so the empty frame is the one thing left that can stop this write.
  state.transmitFrame.clear();
  link.writeTransmitFrame();
  EXPECT_TRUE(port->writes.empty());
  state.transmitFrame = {0xF0, 0x00, 0xF7};
  link.writeTransmitFrame();
  ASSERT_EQ(port->writes.size(), 1u);
  EXPECT_EQ(port->writes[0].bytes, state.transmitFrame);
}

TEST_F(SerialLinkTest, AFailedWriteOrReadLeavesThePortBrokenWithTheFlagSetUntilClosed) {
  // Both passes use the same port object, so the second works only because closeCommPort clears
  // the broken state left by the first.
  for (bool byRead : {false, true}) {
    connect();
    if (byRead) {
      port->failRead = true;
      arrive({0xF0});
      vt.pump.runFor(100);
    } else {
      port->failWrite = true;
      state.transmitFrame = {0xF0, 0xF7};
      link.writeTransmitFrame();
    }
    EXPECT_TRUE(port->broken()) << byRead;
    // portOpen does not mean usable: after a failure it stays set until someone closes the port,
    // and portBroke is what tells the owner.
    EXPECT_TRUE(state.portOpen) << byRead;
    EXPECT_EQ(broke, 1) << byRead;
    const std::size_t writes = port->writes.size();
    // The scripted failures are switched off, so the refusals below come from the remembered
    // broken state and not from a new error.
    port->failWrite = port->failRead = false;
    state.transmitFrame = {0xF0, 0xF7};
    // Every write tried on the broken port is reported too.
    EXPECT_FALSE(link.writeTransmitFrame());
    EXPECT_EQ(broke, 2) << byRead;
    arrive({0xF0});
    vt.pump.runFor(100);
    EXPECT_EQ(port->writes.size(), writes) << byRead;
    EXPECT_TRUE(state.receiveHexBuffer.empty()) << byRead;
    link.closeCommPort();
    EXPECT_FALSE(state.portOpen);
    EXPECT_FALSE(port->broken());
    broke = 0;
  }
}

TEST_F(SerialLinkTest, AClosingLinkTakesBytesInButDispatchesAndWritesNothingUntilTheNextOpen) {
  connect();
  const std::uint64_t id = link.linkId();
  link.beginClose();
  // The port is still open at this point; beginClose alone is enough to make the link count as
  // down.
  EXPECT_FALSE(link.linkUp(id));
  arrive({0xF0, 0x01});
  vt.pump.runFor(100);
  EXPECT_EQ(state.receiveHexBuffer, "F001");
  EXPECT_EQ(dispatched, 0);
  EXPECT_EQ(port->handlerDoneCalls, 1);
  state.transmitFrame = {0xF0, 0xF7};
  EXPECT_FALSE(link.writeTransmitFrame());
  EXPECT_TRUE(port->writes.empty());
  // A write refused because the link is closing is not reported as a broken port.
  EXPECT_EQ(broke, 0);

  link.closeCommPort();
  connect();
  EXPECT_TRUE(link.linkUp(link.linkId()));
  // transmitFrame still holds the frame set before the close, so this write has something to send.
  EXPECT_TRUE(link.writeTransmitFrame());
  arrive({0xF7});
  vt.pump.runFor(100);
  EXPECT_EQ(dispatched, 1);
}

TEST_F(SerialLinkTest, AReaderThatCannotStartLeavesTheLinkOpenAndDeaf) {
  // openCommPort sets the flag and a failed reader start does not take it back, so an open link
  // may still hear nothing.
  port->readerFails = true;
  connect();
  EXPECT_TRUE(state.portOpen);
  arrive({0xF0});
  vt.pump.runFor(100);
  EXPECT_EQ(dispatched, 0);
}

}  // namespace
}  // namespace z9k
