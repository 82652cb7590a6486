// A program from the simulated processor brings every page up to date, and
// none of it is echoed back.
#include <gtest/gtest.h>

#include <set>

#include "sim/program_image.h"
#include "tests/e2e/link_fixture.h"
#include "ui/main/channel_pages.h"

namespace z9k::test {
namespace {

// Fills the simulated processor's program with values spread over gains, delays, masks, routes,
// limiters, filters and crossovers, then connects so that the window reads it. The fields and
// settings must show those values, and three further seconds on the line must bring polls but no
// parameter frame. The program has to be complete before connecting, since that is when it is
// read.
TEST_F(LinkFixture, AReceivedProgramReachesEveryPageAndNothingGoesBack) {
  window->showPage(shell().delaysPage);
  window->pages().delays.unitButton(codec::DelayUnit::Metres).userClick();
  sim::ProgramImage& im = sim().state().program;
  sim::setGainCode(im, 0, 8000);   // In A
  sim::setGainCode(im, 11, 8300);  // Out 8, never shown
  sim::setDelaySamples(im, 4, 139);
  im[sim::offsetOf(sim::Field::MuteMask, 1)] = 0b000001;      // Out 8
  im[sim::offsetOf(sim::Field::PolarityMask, 0)] = 0b001000;  // Out 1
  im[sim::offsetOf(sim::Field::RouteSource, 1)] = 6;
  // Limiter entries count the four inputs first: 4 + 5 = 9 is Out 6, which the page calls limiter
  // 5.
  im[sim::offsetOf(sim::Field::Limiter, 9) + sim::limiter::kAttack] = 5;   // Out 6
  // Bands run six to a channel: 3 * 6 + 2 = 20.
  sim::setEqGainCode(im, 20, 8242);                                        // In D band 3
  sim::setEqFreqCode(im, 33, 147);                                         // Out 2 band 4
  im[sim::offsetOf(sim::Field::EqBand, 33) + sim::eq::kType] = 3;
  // Out 2 band 1 bypassed.
  im[sim::offsetOf(sim::Field::BandEnable, 5)] = 0b111110;
  // Out 2 low-pass.
  sim::setCrossoverFreqCode(im, 3, 147);
  im[sim::offsetOf(sim::Field::Crossover, 3) + sim::crossover::kType] = 4;
  connect(3000);
  ASSERT_TRUE(link().portOpen);

  ChannelPages& pages = window->pages();
  EXPECT_EQ(pages.gain.gainField(0).text(), "-19.2 dB");
  EXPECT_EQ(pages.gain.gainField(11).text(), "10.8 dB");
  EXPECT_EQ(pages.delays.delayField(4).text(), "1.00 Mt");
  EXPECT_TRUE(model().settings.channelMuted[11]);
  EXPECT_TRUE(model().settings.polarityInverted[0]);
  EXPECT_EQ(pages.route.routeList(1).text(), "ALL");
  EXPECT_EQ(pages.limiters.limiter(5).attack.text(), "20ms");
  // These gain codes are indexed from 1, so In A is at 1 although its field is number 0.
  EXPECT_EQ(model().settings.channelGainCode[1], 8000);
  EqBands& bands = pages.filters.bands;
  EXPECT_EQ(bands.eqBandAt(20).gain.text(), "5.0");
  EXPECT_EQ(bands.eqBandAt(33).frequency.text(), "1000.0");
  EXPECT_EQ(bands.eqBandAt(33).type.itemIndex(), 3);
  // A cleared enable bit shows as a ticked bypass: bit 0 is band 30, Out 2's first, while band 35
  // keeps its bit.
  EXPECT_TRUE(bands.eqBandAt(30).bypass.checked());
  EXPECT_FALSE(bands.eqBandAt(35).bypass.checked());
  Crossovers& crossovers = pages.filters.crossovers;
  EXPECT_EQ(crossovers.crossoverAt(3).frequency.text(), "1000.0");
  EXPECT_EQ(crossovers.crossoverAt(3).type.itemIndex(), 4);
  EXPECT_EQ(model().settings.crossoverType[3], 4);

  const std::size_t before = sim().frames().size();
  vt.pump.runFor(3000);
  const std::set<int> parameters{0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x18};
  for (std::size_t i = before; i < sim().frames().size(); ++i) {
    EXPECT_FALSE(parameters.count(sim().frames()[i].bytes.at(6))) << i;
  }
  // Without this the loop above could pass on an idle line, having looked at no frame.
  EXPECT_GT(sim().frames().size(), before);  // the polls go on
}

}  // namespace
}  // namespace z9k::test
