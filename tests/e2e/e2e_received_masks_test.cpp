// Mute, polarity and band-enable masks as a program may carry them: with bits 6
// and 7 set, which name no channel or band. A user's change must put only the
// six named bits on the line, since a byte of 0x80 or more is no data byte.
#include <gtest/gtest.h>

#include "sim/program_image.h"
#include "tests/e2e/e2e_system_fixture.h"

namespace z9k::test {
namespace {

struct ReceivedMask {
  const char* name;
  sim::Field field;
  int entry;              // which mask of the field
  std::uint8_t received;  // as the program carries it
  const char* page;
  const char* control;  // the user's change: one click here
  int command;          // the frame that carries the mask
  std::size_t frameByte;
  std::uint8_t sent;  // the received channel bits with the change
};

const ReceivedMask kMasks[] = {
    // Nothing muted; the click mutes Out 1 (bit 3).
    {"Mute", sim::Field::MuteMask, 0, 0xC0, "gainPage", "muteButtons[4]", sim::cmd::kRoute, 21,
     0x08},
    // Out 1 inverted; the click inverts Out 2 (bit 2).
    {"Polarity", sim::Field::PolarityMask, 0, 0x88, "gainPage", "polarityButtons[1]",
     sim::cmd::kRoute, 19, 0x0C},
    // Out 1's bands 2 and 4 bypassed; un-ticking band 2 puts it back (bit 1).
    {"BandEnable", sim::Field::BandEnable, 4, 0xF5, "channelPages[4]", "eqBand[4][1].bypass",
     sim::cmd::kBandEnable, 11, 0x37},
};

void PrintTo(const ReceivedMask& m, std::ostream* os) {
  *os << m.name;
}

struct ReceivedMasks : SystemEndToEnd, ::testing::WithParamInterface<ReceivedMask> {
  void prepare(sim::ProgramImage& im) override {
    im[sim::offsetOf(GetParam().field, GetParam().entry)] = GetParam().received;
  }
};

TEST_P(ReceivedMasks, AChangeSendsOnlyTheChannelBits) {
  const ReceivedMask& m = GetParam();
  window->showPage(named<TabSheet>(m.page));
  const Tick t0 = vt.clock.now();
  named<Control>(m.control).userClick();
  vt.pump.runFor(1500);

  const auto frames = received(m.command, t0);
  ASSERT_EQ(frames.size(), 1u);
  const Bytes& f = frames[0].bytes;
  ASSERT_EQ(f.size(), m.command == sim::cmd::kRoute ? 24u : 20u);
  EXPECT_EQ(f.back(), 0xF7);
  for (std::size_t i = 1; i + 1 < f.size(); ++i) EXPECT_LT(f[i], 0x80) << "byte " << i;
  EXPECT_EQ(f.at(m.frameByte), m.sent);
  EXPECT_EQ(sim().state().program[sim::offsetOf(m.field, m.entry)], m.sent);
}

INSTANTIATE_TEST_SUITE_P(Masks, ReceivedMasks, ::testing::ValuesIn(kMasks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace z9k::test
