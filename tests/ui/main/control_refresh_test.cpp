#include <gtest/gtest.h>

#include "device/program_image.h"
#include "sim/program_image.h"
#include "tests/ui/main/pages_fixture.h"

namespace z9k {
namespace {

// The size check comes first so that no pixel of b is read outside its bounds.
bool sameBitmap(const Bitmap& a, const Bitmap& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
    }
  }
  return true;
}

struct ControlRefreshTest : test::PagesFixture {
  sim::ProgramImage image = sim::defaultProgram();

  // What a received or loaded program does to the window, port flag and all.
  void takeIn() {
    takeInProgramImage(
        model(), image, ImageSource::File, [this] { window->refreshChannelControls(); },
        [this] { window->refreshFilterControls(); });
  }
  std::uint8_t& at(sim::Field f, int index, std::size_t within = 0) {
    return image[sim::offsetOf(f, index) + within];
  }
};

TEST_F(ControlRefreshTest, GainsPassThroughTheFieldsClampAndSelectTheLastFader) {
  struct Case {
    int channel;
    int code;
    const char* shown;
    int stored;
  };
  // A code is 8192 plus tenths of a dB: 8000 is -192 tenths, or -19.2 dB. The limits are 7792 (-40
  // dB) and 8312 (+12 dB), so 8313, one step over, already comes back as 8312.
  const Case cases[] = {
      {0, 8192, "0.0 dB", 8192},  {1, 7792, "-40.0 dB", 7792}, {2, 8312, "12.0 dB", 8312},
      {3, 8313, "12.0 dB", 8312}, {4, 8392, "12.0 dB", 8312},  {5, 9000, "12.0 dB", 8312},
      {6, 100, "-40.0 dB", 7792}, {7, 8182, "-1.0 dB", 8182},  {10, 8000, "-19.2 dB", 8000},
  };
  for (const Case& c : cases) sim::setGainCode(image, c.channel, c.code);
  takeIn();
  for (const Case& c : cases) {
    EXPECT_EQ(pages().gain.gainField(c.channel).text(), c.shown) << c.channel;
    // The model's gain array is shifted by one: channel 0 is entry 1, as the faders are numbered 1
    // to 12.
    EXPECT_EQ(settings().channelGainCode[std::size_t(c.channel + 1)], c.stored) << c.channel;
  }
  // Setting the fields moves the fader selection along with them, so it ends on the last fader
  // with the one before it as previous; the current band likewise ends on the last of 72.
  EXPECT_EQ(display().selectedFader, 12);
  EXPECT_EQ(display().previousFader, 11);
  EXPECT_EQ(display().editTextSnapshot, kProgramMarker);
  EXPECT_TRUE(display().snapshotArmed);
  EXPECT_EQ(display().currentBand, 71);
  EXPECT_FALSE(model().link.portOpen);
}

TEST_F(ControlRefreshTest, DelaysShowInTheCurrentUnitAndClampThere) {
  using enum codec::DelayUnit;
  struct Case {
    codec::DelayUnit unit;
    int samples;
    const char* shown;
    int stored;
  };
  const Case cases[] = {
      {Milliseconds, 48, "1.00 mS", 48},
      {Milliseconds, 48000, "1000.00 mS", 48000},
      {Milliseconds, 60000, "1000.00 mS", 48000},
      {Metres, 139, "1.00 Mt", 139},
      {Metres, 60000, "344.41 Mt", 47998},
      {Feet, 60000, "1130.05 Ft", 48000},
      {Feet, 42, "0.98 Ft", 42},
  };
  window->showPage(shell().delaysPage);
  for (const Case& c : cases) {
    pages().delays.unitButton(c.unit).userClick();
    sim::setDelaySamples(image, 8, c.samples);
    takeIn();
    EXPECT_EQ(pages().delays.delayField(8).text(), c.shown) << int(c.unit) << " " << c.samples;
    EXPECT_EQ(settings().delaySamples[9], c.stored) << int(c.unit) << " " << c.samples;
  }
}

TEST_F(ControlRefreshTest, MasksSetEveryGlyphAndMuteAndPolarityStateHiddenOnesIncluded) {
  // Mask 0: In A, In B, Out 1..4 from bit 5 down; mask 1: In C, In D, Out 5..8.
  at(sim::Field::PolarityMask, 0) = 0b100101;   // In A, Out 2, Out 4
  at(sim::Field::PolarityMask, 1) = 0b010010;   // In D, Out 7
  at(sim::Field::MuteMask, 0) = 0b010001;       // In B, Out 4
  at(sim::Field::MuteMask, 1) = 0b100001;       // In C, Out 8
  settings().channelMuted.fill(true);           // whatever the window showed before
  takeIn();
  const SourcePictures& p = window->pictures();
  // polarityInverted: 0..7 Out 1..8, 8..11 In A..D.
  const std::array<bool, 12> polarity{0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1};
  const std::array<bool, 12> mute{0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1};  // by channel
  EXPECT_EQ(settings().polarityInverted, polarity);
  EXPECT_EQ(settings().channelMuted, mute);
  MutePolarity& buttons = pages().mutePolarity;
  for (int i = 0; i < 12; ++i) {
    const int ch = i < 8 ? 4 + i : i - 8;  // the channel of polarity[i]
    const Bitmap& want = polarity[std::size_t(i)] ? p.polarityInvertedGlyph : p.polarityNormalGlyph;
    EXPECT_TRUE(sameBitmap(buttons.channelPolarityButton(ch).glyph(), want)) << ch;
    const Bitmap& muteWant = mute[std::size_t(i)] ? p.muteOnGlyph : p.muteOffGlyph;
    EXPECT_TRUE(sameBitmap(buttons.muteButton(i).glyph(), muteWant)) << i;
  }
  // The masks stay as received.
  EXPECT_EQ(settings().polarityMask, (std::array<int, 2>{0b100101, 0b010010}));
}

TEST_F(ControlRefreshTest, RoutesAndLimitersOutsideTheirListsShowNoSelection) {
  at(sim::Field::RouteSource, 0) = 4;
  at(sim::Field::RouteSource, 2) = 8;  // past "OFF"
  at(sim::Field::RouteSource, 7) = 7;
  at(sim::Field::Limiter, 4, sim::limiter::kThreshold) = 44;  // Out 1
  at(sim::Field::Limiter, 4, sim::limiter::kAttack) = 6;
  at(sim::Field::Limiter, 4, sim::limiter::kRelease) = 7;     // past "1sec"
  at(sim::Field::Limiter, 5, sim::limiter::kThreshold) = 85;  // past "+20dB"
  at(sim::Field::Limiter, 6, sim::limiter::kThreshold) = 84;
  at(sim::Field::Limiter, 0, sim::limiter::kThreshold) = 99;  // an input: no list
  takeIn();
  RoutePage& route = pages().route;
  EXPECT_EQ(route.routeList(0).itemIndex(), 4);
  EXPECT_EQ(route.routeList(2).itemIndex(), -1);
  EXPECT_EQ(route.routeList(7).itemIndex(), 7);
  // The route handler reads the lists back.
  EXPECT_EQ(settings().routeSource, (std::array<int, 8>{4, 0, -1, 0, 0, 0, 3, 7}));
  LimitersPage& lim = pages().limiters;
  EXPECT_EQ(lim.limiter(0).threshold.text(), "-20dB");
  EXPECT_EQ(lim.limiter(0).attack.text(), "50ms");
  EXPECT_EQ(lim.limiter(0).release.itemIndex(), -1);
  EXPECT_EQ(lim.limiter(1).threshold.itemIndex(), -1);
  EXPECT_EQ(lim.limiter(2).threshold.text(), "+20dB");
  // No limiter handler runs: the model keeps what came in.
  EXPECT_EQ(settings().limiterRelease[4], 7);
  EXPECT_EQ(settings().limiterThreshold[5], 85);
  EXPECT_EQ(settings().limiterThreshold[0], 99);
}

TEST_F(ControlRefreshTest, QueuesNothingEvenWhenThePortWasOpen) {
  ASSERT_TRUE(model().link.portOpen);
  sim::setGainCode(image, 3, 8000);
  at(sim::Field::RouteSource, 1) = 2;
  takeIn();
  EXPECT_TRUE(queue.none());
}

TEST_F(ControlRefreshTest, AFieldFocusedDuringTheRefreshAppliesWhenLeftUnchanged) {
  // Channel 2's field is the third, hence the name, and it belongs to fader 3.
  Edit& gain3 = pages().gain.gainField(2);
  gain3.userClick();
  takeIn();
  // Turned on by hand, since takeIn switched it off. The queue is checked before leaving the
  // field, so the single write below can only come from losing focus, though no key was typed.
  model().link.portOpen = true;
  EXPECT_TRUE(queue.none());
  leave();
  EXPECT_EQ(gain3.text(), "0.0 dB");
  EXPECT_EQ(queue.take(), std::vector<std::string>{"gain 2"});
  EXPECT_EQ(display().selectedFader, 3);
}

TEST_F(ControlRefreshTest, EqFieldsAndTypeListsShowTheJoinedAndClampedCodes) {
  struct Case {
    int band;
    int freq, gain, q, type;
    const char *freqShown, *gainShown, *qShown;
    int listShown;
  };
  const Case cases[] = {
      {0, 147, 8192, 30, 0, "1000.0", "0.0", "5.764", 0},
      {7, 10, 9000, 100, 4, "19.7", "15.0", "0.267", 4},  // codes past the top and bottom
      {40, 255, 7000, 0, 7, "21900.0", "-30.0", "92.302", -1},
      {71, 11, 8342, 78, 2, "19.7", "15.0", "0.267", 2},
  };
  for (const Case& c : cases) {
    sim::setEqFreqCode(image, c.band, c.freq);
    sim::setEqGainCode(image, c.band, c.gain);
    at(sim::Field::EqBand, c.band, sim::eq::kQIndex) = std::uint8_t(c.q);
    at(sim::Field::EqBand, c.band, sim::eq::kType) = std::uint8_t(c.type);
  }
  takeIn();
  EqBands& bands = pages().filters.bands;
  for (const Case& c : cases) {
    EXPECT_EQ(bands.eqBandAt(c.band).frequency.text(), c.freqShown) << c.band;
    EXPECT_EQ(bands.eqBandAt(c.band).gain.text(), c.gainShown) << c.band;
    EXPECT_EQ(bands.eqBandAt(c.band).q.text(), c.qShown) << c.band;
    EXPECT_EQ(bands.eqBandAt(c.band).type.itemIndex(), c.listShown) << c.band;
    // A type past the list stays in the model.
    EXPECT_EQ(settings().eqBandType[std::size_t(c.band)], c.type) << c.band;
  }
  EXPECT_EQ(settings().eqFreqCode[7], 11);
  EXPECT_EQ(settings().eqGainCode[40], 7892);
  EXPECT_EQ(settings().eqQIndex[7], 78);
}

TEST_F(ControlRefreshTest, CrossoversShowClampedCodesAndRunTheirTypeHandlers) {
  struct Case {
    int filter;
    int code, type;
    const char* shown;
    int clamped;
    int listShown;
  };
  const Case cases[] = {
      {0, 4, 3, "<19.7", 10, 3},        // Out 1 high-pass, below the table
      {1, 255, 9, ">21900", 255, 9},    // the low-pass list ends at 9
      {6, 147, 10, "1000.0", 147, 10},  // the high-pass list ends at 10
      {15, 60, 0, "81.1", 60, 0},
  };
  for (const Case& c : cases) {
    sim::setCrossoverFreqCode(image, c.filter, c.code);
    at(sim::Field::Crossover, c.filter, sim::crossover::kType) = std::uint8_t(c.type);
  }
  settings().crossoverType.fill(5);  // the previous program's
  const Bitmap out4 = window->filters().eqGraph(7).bitmap();
  takeIn();
  // Only its high-pass changed, and its graph shows it.
  EXPECT_FALSE(sameBitmap(window->filters().eqGraph(7).bitmap(), out4));
  Crossovers& crossovers = pages().filters.crossovers;
  for (const Case& c : cases) {
    EXPECT_EQ(crossovers.crossoverAt(c.filter).frequency.text(), c.shown) << c.filter;
    EXPECT_EQ(settings().crossoverFreqCode[std::size_t(c.filter)], c.clamped) << c.filter;
    EXPECT_EQ(crossovers.crossoverAt(c.filter).type.itemIndex(), c.listShown) << c.filter;
    EXPECT_EQ(settings().crossoverType[std::size_t(c.filter)], c.type) << c.filter;
  }
  // Past their lists: no selection shown.
  for (int filter : {3, 4}) {
    at(sim::Field::Crossover, filter, sim::crossover::kType) = filter == 3 ? 10 : 11;
  }
  takeIn();
  EXPECT_EQ(crossovers.crossoverAt(3).type.itemIndex(), -1);
  EXPECT_EQ(crossovers.crossoverAt(4).type.itemIndex(), -1);
  EXPECT_EQ(display().currentCrossover, 15);
  EXPECT_TRUE(queue.none());
}

TEST_F(ControlRefreshTest, BypassBoxesShowClearBitsAndKeepTheBitsAboveThem) {
  at(sim::Field::BandEnable, 2) = 0b11000101;  // bands 0 and 2 on, two bits without a box
  at(sim::Field::BandEnable, 11) = 0;
  takeIn();
  EqBands& bands = pages().filters.bands;
  const bool bypassed[6] = {false, true, false, true, true, true};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(bands.eqBandAt(12 + k).bypass.checked(), bypassed[k]) << k;
    EXPECT_TRUE(bands.eqBandAt(66 + k).bypass.checked()) << k;
    EXPECT_FALSE(bands.eqBandAt(k).bypass.checked()) << k;
  }
  EXPECT_EQ(settings().bandEnableMask[2], 0b11000101);
  EXPECT_EQ(settings().bandEnableMask[11], 0);
  EXPECT_TRUE(queue.none());
}

// The boxes' handlers redraw from the previous program's codes in the middle of
// the refresh; the graphs end as if only the new program had ever come.
TEST_F(ControlRefreshTest, GraphsEndTheSameWhateverProgramCameBefore) {
  sim::ProgramImage before = image;
  for (int b = 0; b < 72; ++b) {
    sim::setEqGainCode(before, b, 8300);
    at(sim::Field::BandEnable, b / 6) = 0;
  }
  for (int i = 0; i < 16; ++i) {
    sim::setCrossoverFreqCode(before, i, 200);
    before[sim::offsetOf(sim::Field::Crossover, i) + sim::crossover::kType] = 2;
    sim::setCrossoverFreqCode(image, i, 80 + i);
    at(sim::Field::Crossover, i, sim::crossover::kType) = std::uint8_t(i % 10);
  }
  for (int b = 0; b < 72; b += 5) sim::setEqGainCode(image, b, 8000 + b);
  at(sim::Field::BandEnable, 1) = 0b101010;
  at(sim::Field::BandEnable, 7) = 0b000111;
  std::swap(before, image);
  takeIn();
  std::swap(before, image);
  takeIn();

  test::VirtualTime vt2;
  ScriptedDialogs dialogs2{&vt2.pump};
  MainWindow fresh(vt2.pump, dialogs2, [] { return std::optional<std::vector<PortEntry>>(); });
  fresh.prepareFirstShow();
  takeInProgramImage(
      fresh.model(), image, ImageSource::File, [&] { fresh.refreshChannelControls(); },
      [&] { fresh.refreshFilterControls(); });
  for (int ch = 0; ch < 12; ++ch) {
    EXPECT_TRUE(
        sameBitmap(window->filters().eqGraph(ch).bitmap(), fresh.filters().eqGraph(ch).bitmap()))
        << ch;
  }
  EXPECT_EQ(display().bandHandles, fresh.display().bandHandles);
}

TEST_F(ControlRefreshTest, TheViewGraphIsRedrawnOnlyWhileItsPageIsShown) {
  // In A, whose curve the view shows, boosted differently each time.
  const std::pair<bool, int> cases[] = {{false, 8300}, {true, 7900}};
  for (auto [viewShown, gain] : cases) {
    window->showPage(viewShown ? shell().viewPage : shell().gainPage);
    // Copied after the page change, because opening the view page redraws the graph by itself;
    // only what takeIn changes may count.
    const Bitmap shown = window->filters().viewGraph().bitmap();
    for (int b = 0; b < 6; ++b) sim::setEqGainCode(image, b, gain);
    takeIn();
    EXPECT_EQ(!sameBitmap(window->filters().viewGraph().bitmap(), shown), viewShown);
  }
}

}  // namespace
}  // namespace z9k
