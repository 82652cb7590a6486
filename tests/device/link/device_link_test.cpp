// The device link against a recording stand-in for the window: what the
// processor sends comes out as reports in the processor's terms, in order.
#include "device/link/device_link.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "sim/wire.h"
#include "testing/owned_transfer_timers.h"
#include "testing/recorded_link_events.h"
#include "testing/scripted_dialogs.h"
#include "testing/scripted_port.h"
#include "testing/time_fixture.h"

namespace z9k {
namespace {

using Reports = std::vector<std::string>;

// The link is declared last because it is built from the members above it and its lambdas capture
// the fixture. Members are destroyed in reverse order, so the link goes before everything it uses.
struct DeviceLinkTest : ::testing::Test {
  test::VirtualTime vt;
  ScriptedDialogs dialogs{&vt.pump};
  test::RecordedLinkEvents events;
  test::OwnedTransferTimers transfers{vt.timers};
  std::vector<PortEntry> ports{{"ttyUSB0", "/dev/ttyUSB0"}};
  test::ScriptedPort* port = nullptr;
  Model model;
  DeviceLink link{model,
                  vt.pump,
                  dialogs,
                  events,
                  transfers.refs(),
                  [this] { return std::optional<std::vector<PortEntry>>(ports); },
                  [this](SerialPort::NotifySink sink) {
                    auto p =
                        std::make_unique<test::ScriptedPort>(std::move(sink), vt.host, vt.timers);
                    // Ownership passes to the caller with the return below. The fixture keeps a
                    // bare pointer, good as long as the link holds this port.
                    port = p.get();
                    return p;
                  }};

  void SetUp() override { model.setStartValues(); }
  void arrive(const sim::Bytes& frame) {
    port->arrive(frame);
    // 60 ms outlasts the 50 ms the serial link sleeps between a notification and its read, so the
    // frame has been handled on return.
    vt.pump.runFor(60);
  }
  // Finds the line anywhere among the reports and removes nothing, unlike take(), which hands them
  // over and leaves the list empty.
  bool reported(const std::string& line) const {
    return std::find(events.reports.begin(), events.reports.end(), line) != events.reports.end();
  }
};

TEST_F(DeviceLinkTest, AConnectWithoutAPortReportsTheAttemptAndItsEnd) {
  // The lister lambda copies ports at each call, so clearing it here is what the refill sees.
  ports.clear();
  link.connection().refillPortList();
  EXPECT_EQ(events.take(), Reports{"ports listed "});
  events.chosen = -1;
  link.connection().connectClicked();
  // Even without a port the attempt is bracketed: the wait and the link report open first, then
  // both are ended in the same order.
  EXPECT_EQ(events.take(),
            (Reports{"progress 0", "wait all", "link open", "wait all ended", "link closed"}));
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"No port."});
  EXPECT_TRUE(model.link.portPaths.empty());
}

TEST_F(DeviceLinkTest, TheHandshakeReportsTheVersionTheProgramAndTheNamesThenTheLevels) {
  link.connection().refillPortList();
  EXPECT_EQ(events.take(), Reports{"ports listed ttyUSB0"});
  EXPECT_EQ(model.link.portPaths, std::vector<std::string>{"/dev/ttyUSB0"});
  link.connection().connectClicked();
  ASSERT_TRUE(model.link.portOpen);
  // Drops the reports of the connect itself, so that the next comparison sees what the identity
  // reply causes and nothing earlier.
  events.take();

  arrive(sim::identityReply(1, "MORVENZ9K", "V2.8.1 build 07"));
  EXPECT_EQ(events.take(), Reports{"version V2.8.1 build 07"});

  arrive(sim::programReply(1, sim::defaultProgram()));
  // The wait is still running here; its end comes with the names reply below.
  EXPECT_EQ(events.take(), (Reports{"program decoded", "program joined", "last User define 1",
                                    "choice disabled"}));

  // Value-initialised, so every name but the one at index 1 is empty. Names must keep their
  // positions: index 0 stays blank and does not take "Hall".
  std::array<sim::ProgramImage, sim::kStoredPrograms> stored{};
  sim::setName(stored[1], "Hall");
  arrive(sim::namesReply(1, stored));
  EXPECT_EQ(events.take(), (Reports{"names", "wait all ended", "choice disabled"}));
  EXPECT_EQ(events.presetNames[0], "");
  EXPECT_EQ(events.presetNames[1], "Hall");

  // In A..D, then Out 1..8, as the bytes come.
  arrive(sim::meterReply(1, {127, 56, 2, 0, 1, 7, 19, 25, 31, 37, 43, 49}));
  // A search, not an exact match, so other reports may accompany the levels.
  EXPECT_TRUE(reported("levels 127 56 2 0 1 7 19 25 31 37 43 49"));
}

TEST_F(DeviceLinkTest, LockAndUnlockRepliesReportTheDevicesLockState) {
  link.connection().refillPortList();
  link.connection().connectClicked();
  events.take();
  arrive(sim::lockReply(1));
  EXPECT_EQ(events.take(), Reports{"locked"});
  arrive(sim::unlockReply(1, 0));
  EXPECT_EQ(events.take(), Reports{"unlocked"});
}

}  // namespace
}  // namespace z9k
