// The EQ bands and crossovers driven as a user drives them, with the simulated
// processor on the line: the frames it receives and what the pages show.
#include <gtest/gtest.h>

#include "device/link/pending_slots.h"
#include "tests/e2e/link_fixture.h"
#include "ui/filters/code_texts.h"
#include "ui/main/channel_pages.h"

namespace z9k::test {
namespace {

// Every test starts connected, with the handshake's frames already recorded by the simulator.
// Tests therefore note the time before they act and count frames from that moment.
struct EqEndToEnd : LinkFixture {
  void SetUp() override {
    LinkFixture::SetUp();
    connect(3000);
    ASSERT_TRUE(link().portOpen);
  }
  FilterPages& filters() { return window->pages().filters; }
  DeviceSettings& settings() { return model().settings; }

  // Keeps frames sent at or after since whose command byte, index 6, matches. at() throws on a
  // frame too short to have one.
  std::vector<sim::ReceivedFrame> received(int command, Tick since) {
    std::vector<sim::ReceivedFrame> out;
    for (const auto& f : sim().frames())
      if (f.at >= since && f.bytes.at(6) == command) out.push_back(f);
    return out;
  }
  // The band's frame as its codes stand now.
  Bytes bandFrame(int b) {
    const std::size_t i = std::size_t(b);
    // Codes are split to fit seven-bit bytes. The frequency sends its upper bits and puts an odd
    // code's last bit in 0x40, so 147 becomes 73 and 0x40. The gain sends its upper and lower
    // seven bits, so 8192 becomes 64 and 0.
    const int f = settings().eqFreqCode[i];
    const int g = settings().eqGainCode[i];
    return {0xF0,
            0x00,
            0x01,
            0x2A,
            0x03,
            0x00,
            0x07,
            std::uint8_t(b),
            std::uint8_t(f >> 1),
            std::uint8_t(f % 2 ? 0x40 : 0),
            std::uint8_t(settings().eqQIndex[i]),
            std::uint8_t(g >> 7),
            std::uint8_t(g & 0x7F),
            std::uint8_t(settings().eqBandType[i]),
            0xF7};
  }
};

TEST_F(EqEndToEnd, ATypedFrequencyAndEnterSendTheBand) {
  window->showPage(shell().channelPage(0));
  Edit& e = filters().bands.eqBandAt(1).frequency;
  const Tick t0 = vt.clock.now();
  e.userClick();
  for (char k : std::string_view("1000\r")) e.userKey(k);
  EXPECT_EQ(e.text(), "1000.0");
  // The edit only queues the band; the frame goes out while the pump runs.
  vt.pump.runFor(1500);
  const auto frames = received(0x07, t0);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].bytes, bandFrame(1));
  // bandFrame is built from the model, so it would agree even with a wrongly parsed entry. These
  // two bytes tie the frame to the typed 1000.
  EXPECT_EQ(frames[0].bytes[8], 73);  // code 147
  EXPECT_EQ(frames[0].bytes[9], 0x40);
}

TEST_F(EqEndToEnd, ABypassBoxSendsTheTwelveMasks) {
  window->showPage(shell().channelPage(1));
  const Tick t0 = vt.clock.now();
  // Band 8 is 1 * 6 + 2: channel 1, third band, so mask bit 2 with the value 4.
  filters().bands.eqBandAt(8).bypass.userClick();  // In B, row 3
  vt.pump.runFor(1500);
  const auto frames = received(0x18, t0);
  ASSERT_EQ(frames.size(), 1u);
  // Seven leading bytes, twelve masks and the closing F7. Channel 1's mask is therefore at index
  // 8.
  ASSERT_EQ(frames[0].bytes.size(), 20u);
  for (int ch = 0; ch < kChannels; ++ch)
    EXPECT_EQ(frames[0].bytes[std::size_t(7 + ch)], settings().bandEnableMask[std::size_t(ch)]);
  EXPECT_EQ(frames[0].bytes[8] & 4, 0);
}

TEST_F(EqEndToEnd, ADraggedHandleSendsOneFrameWithTheNewestValues) {
  window->showPage(shell().channelPage(4));  // Out 1
  Picture& graph = window->filters().eqGraph(4);
  // Band 26 is 4 * 6 + 2, the third band of the channel on this page.
  const Point h = display().bandHandles[26];
  const Tick t0 = vt.clock.now();
  graph.userMouseDown(MouseButton::Left, LeftHeld, h.x, h.y);
  // At i = 20 the division is exact, so the last move lands on 500, 49, the point where the button
  // is released.
  for (int i = 1; i <= 20; ++i)
    graph.userMouseMove(LeftHeld, h.x + (500 - h.x) * i / 20, h.y + (49 - h.y) * i / 20);
  graph.userMouseUp(MouseButton::Left, 0, 500, 49);
  EXPECT_EQ(filters().bands.eqBandAt(26).gain.text(), "9.9");
  vt.pump.runFor(1500);
  const auto frames = received(0x07, t0);
  // All twenty moves change the same band, and what goes out is one frame with its final codes,
  // not one per move.
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].bytes, bandFrame(26));
}

TEST_F(EqEndToEnd, ACrossoverTypeSendsTheFilter) {
  window->showPage(shell().channelPage(4));
  const Tick t0 = vt.clock.now();
  filters().crossovers.crossoverAt(1).type.userSelect(4);  // Out 1 low-pass "24db-Bworth"
  vt.pump.runFor(1500);
  const auto frames = received(0x09, t0);
  ASSERT_EQ(frames.size(), 1u);
  // The frequency code is packed as in a band frame: a code of 255 would be sent as 127 and 0x40.
  const int code = settings().crossoverFreqCode[1];
  EXPECT_EQ(frames[0].bytes,
            (Bytes{0xF0, 0x00, 0x01, 0x2A, 0x03, 0x00, 0x09, 1, std::uint8_t(code >> 1),
                   std::uint8_t(code % 2 ? 0x40 : 0), 4, 0xF7}));
}

TEST_F(EqEndToEnd, AProgramTakenInDuringADragLeavesTheDragOnThePressedBand) {
  window->showPage(shell().channelPage(4));
  Picture& g = window->filters().eqGraph(4);
  const Point h = display().bandHandles[26];
  g.userMouseDown(MouseButton::Left, LeftHeld, h.x, h.y);
  g.userMouseMove(LeftHeld, 400, 120);
  const Tick t0 = vt.clock.now();
  // A program arrives meanwhile; its refresh walks every band.
  dispatch(sim::programReply(0, sim().state().program));
  link().receiveHexBuffer.clear();
  // Band 71 is the last one, 12 * 6 - 1, where a refresh of every band ends. If the refresh moved
  // the current band, the next mouse move would change this one.
  const auto out8Band = sim().state().program[sim::offsetOf(sim::Field::EqBand, 71)];
  g.userMouseMove(LeftHeld, 600, 90);
  g.userMouseUp(MouseButton::Left, 0, 600, 90);
  EXPECT_EQ(display().currentBand, 26);
  // Checked at both ends: nothing is queued for band 71 here, and the simulator's copy of it is
  // unchanged after the send.
  EXPECT_FALSE(link().pendingSend[std::size_t(eqBandSlot(71))]);
  vt.pump.runFor(1500);
  const auto frames = received(0x07, t0);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].bytes, bandFrame(26));
  EXPECT_EQ(sim().state().program[sim::offsetOf(sim::Field::EqBand, 71)], out8Band);
  EXPECT_EQ(filters().bands.eqBandAt(26).frequency.text(), eqFreqText(settings().eqFreqCode[26]));
}

}  // namespace
}  // namespace z9k::test
