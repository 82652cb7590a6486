// The channel pages driven as a user drives them, with the simulated processor
// on the line: what it receives, when, and what the window shows.
#include <gtest/gtest.h>

#include "sim/program_image.h"
#include "tests/e2e/link_fixture.h"
#include "ui/main/channel_pages.h"

namespace z9k::test {
namespace {

struct PagesEndToEnd : LinkFixture {
  void SetUp() override {
    LinkFixture::SetUp();
    sim::ProgramImage& im = sim().state().program;
    const std::size_t out3 = sim::offsetOf(sim::Field::Limiter, 6);
    im[out3 + sim::limiter::kThreshold] = 50;
    im[out3 + sim::limiter::kAux] = 7;
    im[out3 + sim::limiter::kAttack] = 3;
    im[out3 + sim::limiter::kRelease] = 5;
    connect(3000);
    ASSERT_EQ(shell().connectButton.caption(), "Connect");
    ASSERT_TRUE(link().portOpen);
  }
  ChannelPages& pages() { return window->pages(); }

  // The frames of one command the processor received from `since` on.
  std::vector<sim::ReceivedFrame> received(int command, Tick since) {
    std::vector<sim::ReceivedFrame> out;
    for (const auto& f : sim().frames()) {
      if (f.at >= since && f.bytes.at(6) == command) out.push_back(f);
    }
    return out;
  }
  static void typeAndEnter(Edit& e, std::string_view text) {
    e.userClick();
    for (char k : text) e.userKey(k);
    e.userKey('\r');
  }
};

TEST_F(PagesEndToEnd, TypedGainReachesTheProcessorAtTheQueuesPace) {
  const Tick t0 = vt.clock.now();
  typeAndEnter(pages().gain.gainField(0), "5");
  EXPECT_EQ(pages().gain.gainField(0).text(), "5.0 dB");
  EXPECT_EQ(display().selectedFader, 1);
  vt.pump.runFor(1500);
  const auto gains = received(0x06, t0);
  ASSERT_EQ(gains.size(), 1u);
  EXPECT_EQ(hexOf(gains[0].bytes), "F000012A030006004032F7");
  // Picked within 10 ms (later while a poll is on the line), written 200 ms after.
  EXPECT_GE(gains[0].startedAt - t0, 200u);
  EXPECT_LE(gains[0].startedAt - t0, 230u);
}

TEST_F(PagesEndToEnd, ADraggedFaderSendsItsLastRowOnce) {
  window->showPage(shell().gainPage);
  const Tick t0 = vt.clock.now();
  Picture& fader = pages().gain.fader(4);
  fader.userMouseDown(MouseButton::Left, LeftHeld, 30, display().faderKnobs[5].y + 12);
  for (int y : {40, 60, 80, 94}) fader.userMouseMove(LeftHeld, 30, y);
  fader.userMouseUp(MouseButton::Left, 0, 30, 94);
  EXPECT_EQ(pages().gain.gainField(4).text(), "-0.1 dB");
  vt.pump.runFor(1500);
  const auto gains = received(0x06, t0);
  ASSERT_EQ(gains.size(), 1u);  // the moves collapsed into the newest frame
  EXPECT_EQ(hexOf(gains[0].bytes), "F000012A030006043F7FF7");
}

TEST_F(PagesEndToEnd, MutesTravelInTheRouteFrame) {
  ASSERT_EQ(model().settings.muteMask, (std::array<int, 2>{0, 0}));
  const Tick t0 = vt.clock.now();
  pages().mutePolarity.muteButton(4).userClick();  // Out 1
  vt.pump.runFor(1000);
  pages().mutePolarity.muteButton(0).userClick();  // In A
  vt.pump.runFor(1000);
  const auto routes = received(0x0B, t0);
  ASSERT_EQ(routes.size(), 2u);
  for (const auto& r : routes) ASSERT_EQ(r.bytes.size(), 24u);
  EXPECT_EQ(routes[0].bytes[21], 8);
  EXPECT_EQ(routes[1].bytes[21], 8 + 32);
  EXPECT_EQ(routes[1].bytes[22], 0);
  EXPECT_EQ(sim().state().program[sim::offsetOf(sim::Field::MuteMask, 0)], 40);
}

TEST_F(PagesEndToEnd, OneMetreIs139Samples) {
  window->showPage(shell().delaysPage);
  pages().delays.unitButton(codec::DelayUnit::Metres).userClick();
  const Tick t0 = vt.clock.now();
  typeAndEnter(pages().delays.delayField(0), "1");
  EXPECT_EQ(pages().delays.delayField(0).text(), "1.00 Mt");
  vt.pump.runFor(1500);
  const auto delays = received(0x08, t0);
  ASSERT_EQ(delays.size(), 1u);
  EXPECT_EQ(hexOf(delays[0].bytes),
            "F000012A030008"
            "00"
            "00010B"
            "F7");  // 139 = 1 * 128 + 11
}

TEST_F(PagesEndToEnd, AThresholdCarriesTheModelsOtherLimiterValues) {
  window->showPage(shell().limitersPage);
  ComboBox& threshold = pages().limiters.limiter(2).threshold;
  // The program set the attack list; it shows something else now.
  pages().limiters.limiter(2).attack.setItemIndex(0);
  const Tick t0 = vt.clock.now();
  threshold.userSelect(20);
  EXPECT_EQ(threshold.text(), "0dB");
  vt.pump.runFor(1500);
  const auto limiters = received(0x0A, t0);
  ASSERT_EQ(limiters.size(), 1u);
  // Aux, attack and release as the program left them, not as the lists show.
  EXPECT_EQ(pages().limiters.limiter(2).attack.itemIndex(), 0);
  EXPECT_EQ(hexOf(limiters[0].bytes),
            "F000012A03000A"
            "06"
            "40"
            "07"
            "03"
            "05"
            "F7");
}

TEST_F(PagesEndToEnd, ARouteChoiceSendsEveryListsSource) {
  window->showPage(shell().routePage);
  const Tick t0 = vt.clock.now();
  pages().route.routeList(0).userSelect(4);  // "B+C"
  vt.pump.runFor(1500);
  const auto routes = received(0x0B, t0);
  ASSERT_EQ(routes.size(), 1u);
  Bytes sources(routes[0].bytes.begin() + 7, routes[0].bytes.begin() + 15);
  Bytes shown;
  for (int o = 0; o < 8; ++o) shown.push_back(std::uint8_t(pages().route.routeList(o).itemIndex()));
  EXPECT_EQ(sources, shown);
  EXPECT_EQ(sources[0], 4);
  EXPECT_EQ(sources[6], 3);  // the hidden lists stand at their fourth item
  EXPECT_EQ(sources[7], 3);
}

TEST_F(PagesEndToEnd, MetersFollowThePolls) {
  // In A..D, then Out 1..8.
  sim().state().meters = {25, 56, 1, 7, 127, 0, 49, 19, 31, 37, 43, 127};
  vt.pump.runFor(1000);
  const int expected[kChannels] = {42, 90, 8, 20, 100, 0, 82, 28, 50, 62, 70, 100};
  for (int ch = 0; ch < kChannels; ++ch) {
    EXPECT_EQ(pages().limiters.levelMeter(ch).position(), expected[ch]) << ch;
  }
  // A level outside the map leaves its meter where it was.
  sim().state().meters = {25, 56, 3, 7, 126, 0, 49, 19, 31, 37, 43, 127};
  vt.pump.runFor(1000);
  EXPECT_EQ(pages().limiters.levelMeter(2).position(), 8);    // In C
  EXPECT_EQ(pages().limiters.levelMeter(4).position(), 100);  // Out 1
  EXPECT_EQ(pages().limiters.levelMeter(0).position(), 42);   // In A
}

}  // namespace
}  // namespace z9k::test
