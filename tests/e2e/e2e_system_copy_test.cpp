// Channel copies against the simulated processor: what the target shows, the
// frames the send queue carries, and how long the wait panel stays up.
#include <gtest/gtest.h>

#include "tests/e2e/e2e_system_fixture.h"

namespace z9k::test {
namespace {

using sim::Field;

struct Copy : SystemEndToEnd {
  void prepare(sim::ProgramImage& im) override {
    sim::setGainCode(im, 0, 8157);  // In A -3.5 dB, muted
    sim::setGainCode(im, 5, 8157);  // Out 2 -3.5 dB, muted and inverted
    im[sim::offsetOf(Field::MuteMask, 0)] = 0x20 | 0x04;
    im[sim::offsetOf(Field::PolarityMask, 0)] = 0x04;
    im[sim::offsetOf(Field::BandEnable, 0)] = 63 & ~4;  // In A band 3 bypassed
    sim::setEqFreqCode(im, 1, 50);
    im[sim::offsetOf(Field::EqBand, 1) + sim::eq::kType] = 3;
    sim::setDelaySamples(im, 0, 4800);  // 100 ms
    sim::setDelaySamples(im, 5, 960);   // Out 2 20 ms
    const std::size_t out2 = sim::offsetOf(Field::Limiter, 5);
    im[out2 + sim::limiter::kThreshold] = 50;
    im[out2 + sim::limiter::kAttack] = 3;
    im[out2 + sim::limiter::kRelease] = 5;
    im[sim::offsetOf(Field::Limiter, 4) + sim::limiter::kAux] = 7;   // Out 1's own
    sim::setCrossoverFreqCode(im, 2, 68);                            // Out 2 high-pass 102 Hz
    im[sim::offsetOf(Field::Crossover, 2) + sim::crossover::kType] = 5;
    im[sim::offsetOf(Field::RouteSource, 2)] = 4;  // Out 3 from B+C
  }
  void choose(ComboBox& source, int s, ComboBox& target, int t) {
    source.userSelect(s);
    target.userSelect(t);
  }
  // Runs until the panel closes, then long enough for the last frame picked to
  // be written; the time since t0 at which it closed, or 0 when it stayed.
  std::uint32_t panelClosesAfter(Tick t0) {
    for (int i = 0; i < 9000 && shell().waitPanel.visible(); ++i) vt.pump.runFor(1);
    if (shell().waitPanel.visible()) return 0;
    const auto closed = static_cast<Tick>(vt.clock.now() - t0);
    vt.pump.runFor(1000);
    return closed;
  }
  std::vector<int> commandsSince(Tick t0) {
    std::vector<int> out;
    for (const auto& f : sim().frames()) {
      if (f.at >= t0 && f.bytes[6] != sim::cmd::kMeterPoll) out.push_back(f.bytes[6]);
    }
    return out;
  }
};

TEST_F(Copy, InputGainBringsTheTextAndTheMuteThroughTheQueue) {
  choose(sys().inputCopy.source, 0, sys().inputCopy.target, 1);
  sys().inputCopy.items[0]->userClick();
  const Tick t0 = vt.clock.now();
  sys().inputCopy.okButton.userClick();
  EXPECT_TRUE(waitShown());
  EXPECT_EQ(named<Edit>("gainFields[1]").text(), "-3.5 dB");
  EXPECT_EQ(display().selectedFader, 2);
  EXPECT_TRUE(model().settings.channelMuted[1]);
  const std::uint32_t closed = panelClosesAfter(t0);
  EXPECT_EQ(commandsSince(t0), (std::vector<int>{sim::cmd::kGain, sim::cmd::kRoute}));
  EXPECT_EQ(sim::gainCode(sim().state().program, 1), 8157);
  EXPECT_EQ(sim().state().program[sim::offsetOf(Field::MuteMask, 0)] & 0x10, 0x10);
  // Two frames at the queue's pace fit in the first 2.4 s.
  EXPECT_EQ(closed, 2400u);
  EXPECT_TRUE(shell().pageControl.enabled());
  EXPECT_TRUE(shell().topBar.enabled());
}

TEST_F(Copy, InputEqQueuesEveryBandAndOnlyTheChangedBypass) {
  choose(sys().inputCopy.source, 0, sys().inputCopy.target, 2);  // In A to In C
  sys().inputCopy.items[1]->userClick();
  const Tick t0 = vt.clock.now();
  sys().inputCopy.okButton.userClick();
  EXPECT_TRUE(named<CheckBox>("eqBand[2][2].bypass").checked());  // In C band 3
  EXPECT_EQ(model().settings.bandEnableMask[2], 59);
  EXPECT_EQ(named<Edit>("eqBand[2][1].frequency").text(),
            named<Edit>("eqBand[0][1].frequency").text());
  EXPECT_EQ(named<ComboBox>("eqBand[2][1].type").itemIndex(), 3);  // In C band 2 "HS6"
  EXPECT_EQ(model().settings.eqFreqCode[13], 50);
  const std::uint32_t closed = panelClosesAfter(t0);
  std::vector<int> expected(6, sim::cmd::kEqBand);
  expected.insert(expected.begin(), sim::cmd::kBandEnable);  // slot 34 before 41..
  EXPECT_EQ(commandsSince(t0), expected);
  EXPECT_EQ(sim::eqFreqCode(sim().state().program, 13), 50);
  EXPECT_EQ(sim().state().program[sim::offsetOf(Field::BandEnable, 2)], 59);
  // Seven frames take about 3.6 s; the panel closes at the next tick.
  EXPECT_GT(closed, 2400u);
  EXPECT_LT(closed, 8000u);
  EXPECT_EQ(closed % 400, 0u);
}

TEST_F(Copy, InputDelayInMetresIsReadInTheTargetsUnit) {
  window->showPage(shell().delaysPage);
  // The unit is switched before the copy, so that the source field holds metres, a rounded text,
  // when its delay is copied.
  named<RadioButton>("metresButton").userClick();
  window->showPage(shell().systemPage);
  ASSERT_EQ(named<Edit>("delayFields[0]").text(), "34.44 Mt");
  choose(sys().inputCopy.source, 0, sys().inputCopy.target, 1);
  sys().inputCopy.items[3]->userClick();
  const Tick t0 = vt.clock.now();
  sys().inputCopy.okButton.userClick();
  EXPECT_EQ(named<Edit>("delayFields[1]").text(), "34.44 Mt");
  // The closing time does not matter here, but the call is still needed to run the clock until the
  // delay frame is out.
  panelClosesAfter(t0);
  EXPECT_EQ(commandsSince(t0), std::vector<int>{sim::cmd::kDelay});
  // The shown metres stand for a sample count near the source's.
  EXPECT_NEAR(sim::delaySamples(sim().state().program, 1), 4800, 2);
}

// Choosing the same channel twice, or ticking no item, queues no frame. The panel still appears
// and runs its shortest time, six ticks of 400 ms.
TEST_F(Copy, NothingToCopyStillHoldsThePanelForSixTicks) {
  struct Case {
    const char* name;
    bool output;
    int source, target;
    int box;  // -1: none ticked
  };
  const Case cases[] = {
      {"same input", false, 1, 1, 0},
      {"no input item", false, 0, 1, -1},
      {"same output", true, 3, 3, 0},
      {"no output item", true, 0, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<CheckBox*> items =
        c.output
            ? std::vector<CheckBox*>(sys().outputCopy.items.begin(), sys().outputCopy.items.end())
            : std::vector<CheckBox*>(sys().inputCopy.items.begin(), sys().inputCopy.items.end());
    // Ticks last from one case to the next, so the boxes are cleared before the one under test is
    // set.
    for (CheckBox* b : items) b->setChecked(false);
    if (c.box >= 0) items[std::size_t(c.box)]->setChecked(true);
    if (c.output) {
      choose(sys().outputCopy.source, c.source, sys().outputCopy.target, c.target);
    } else {
      choose(sys().inputCopy.source, c.source, sys().inputCopy.target, c.target);
    }
    const Tick t0 = vt.clock.now();
    (c.output ? sys().outputCopy.okButton : sys().inputCopy.okButton).userClick();
    // Also fails if the panel never appeared, because the helper would then return at once with a
    // time far below 2400.
    EXPECT_EQ(panelClosesAfter(t0), 2400u);
    // Six ticks have brought the bar to 30, which is five percent a tick.
    EXPECT_EQ(shell().waitProgress.percent(), 30);
    EXPECT_TRUE(commandsSince(t0).empty());
  }
}

TEST_F(Copy, WithThePortClosedOkShowsNothing) {
  click();
  sys().inputCopy.items[0]->userClick();
  sys().outputCopy.items[0]->userClick();
  choose(sys().inputCopy.source, 0, sys().inputCopy.target, 1);
  for (Button* ok : {&sys().inputCopy.okButton, &sys().outputCopy.okButton}) {
    ok->userClick();
    EXPECT_FALSE(shell().waitPanel.visible());
    // In B still shows its own gain. A copy from In A would have made it -3.5 dB.
    EXPECT_EQ(named<Edit>("gainFields[1]").text(), "0.0 dB");
  }
}

TEST_F(Copy, OutputGainMatchesMuteAndPolarityInOneRouteFrame) {
  choose(sys().outputCopy.source, 1, sys().outputCopy.target, 0);  // Out 2 to Out 1
  sys().outputCopy.items[0]->userClick();
  const Tick t0 = vt.clock.now();
  sys().outputCopy.okButton.userClick();
  EXPECT_EQ(named<Edit>("gainFields[4]").text(), "-3.5 dB");
  EXPECT_EQ(display().selectedFader, 5);
  EXPECT_TRUE(model().settings.channelMuted[4]);
  EXPECT_TRUE(model().settings.polarityInverted[0]);
  panelClosesAfter(t0);
  EXPECT_EQ(commandsSince(t0), (std::vector<int>{sim::cmd::kGain, sim::cmd::kRoute}));
  const auto& p = sim().state().program;
  EXPECT_EQ(p[sim::offsetOf(Field::MuteMask, 0)], 0x20 | 0x04 | 0x08);
  EXPECT_EQ(p[sim::offsetOf(Field::PolarityMask, 0)], 0x04 | 0x08);
}

TEST_F(Copy, OutputRouteChangesOnlyTheTargetsList) {
  choose(sys().outputCopy.source, 2, sys().outputCopy.target, 0);  // Out 3 to Out 1
  sys().outputCopy.items[4]->userClick();
  const Tick t0 = vt.clock.now();
  sys().outputCopy.okButton.userClick();
  EXPECT_EQ(named<ComboBox>("routeLists[0]").text(), "B+C");
  EXPECT_EQ(model().settings.routeSource[0], 4);
  panelClosesAfter(t0);
  EXPECT_EQ(commandsSince(t0), std::vector<int>{sim::cmd::kRoute});
  EXPECT_EQ(sim().state().program[sim::offsetOf(Field::RouteSource, 0)], 4);
  EXPECT_EQ(sim().state().program[sim::offsetOf(Field::RouteSource, 2)], 4);
}

TEST_F(Copy, OutputCrossoversKeepTheirCodesAtBothEnds) {
  choose(sys().outputCopy.source, 1, sys().outputCopy.target, 0);  // Out 2 to Out 1
  sys().outputCopy.items[5]->userClick();
  const Tick t0 = vt.clock.now();
  sys().outputCopy.okButton.userClick();
  EXPECT_EQ(named<ComboBox>("crossover[0].highPass.type").itemIndex(), 5);
  EXPECT_EQ(named<Edit>("crossover[0].highPass.frequency").text(), "102.0");
  EXPECT_EQ(named<Edit>("crossover[0].lowPass.frequency").text(), ">21900");
  EXPECT_EQ(model().settings.crossoverFreqCode[0], 68);
  EXPECT_EQ(model().settings.crossoverFreqCode[1], 255);
  EXPECT_EQ(display().currentCrossover, 1);
  panelClosesAfter(t0);
  const auto crossovers = received(sim::cmd::kCrossover, t0);
  ASSERT_EQ(crossovers.size(), 2u);
  EXPECT_EQ(hexOf(crossovers[0].bytes),
            "F000012A0300090022000"
            "5F7");
  EXPECT_EQ(hexOf(crossovers[1].bytes), "F000012A030009017F4000F7");
}

TEST_F(Copy, OutputEverythingKeepsThePanelUntilTheQueueHasTakenTheLast) {
  choose(sys().outputCopy.source, 1, sys().outputCopy.target, 0);  // Out 2 to Out 1
  for (CheckBox* b : sys().outputCopy.items) b->userClick();
  const Tick t0 = vt.clock.now();
  sys().outputCopy.okButton.userClick();
  const std::uint32_t closed = panelClosesAfter(t0);
  // Gain, delay, limiter, route, six bands, two crossovers; nothing was bypassed.
  const std::vector<int> cmds = commandsSince(t0);
  // The queue takes the lowest waiting slot first, whatever order the items were copied in. The
  // twelve are one each of 6, 8, 10 and 11, then six bands and two crossovers.
  EXPECT_EQ(cmds, (std::vector<int>{6, 8, 10, 11, 7, 7, 7, 7, 7, 7, 9, 9}));  // lowest slot first
  // The twelfth is picked about 5.6 s in; the panel closes at the next tick.
  EXPECT_GE(closed, 5600u);
  EXPECT_LT(closed, 8000u);
  // The limiter carries the target's own second byte.
  const auto limiters = received(sim::cmd::kLimiter, t0);
  ASSERT_EQ(limiters.size(), 1u);
  // Index 04 is Out 1 as a channel. Then follow threshold 0x32 = 50, the second byte 07 that Out 1
  // had before, attack 3 and release 5; the last two and the threshold come from Out 2.
  EXPECT_EQ(hexOf(limiters[0].bytes),
            "F000012A03000A"
            "04"
            "32"
            "07"
            "03"
            "05"
            "F7");
  // The list begins at threshold code 44, so code 50 is entry 6.
  EXPECT_EQ(named<ComboBox>("limiter[0].threshold").itemIndex(), 50 - 44);
}

}  // namespace
}  // namespace z9k::test
