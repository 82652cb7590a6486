// Values a list cannot show: a program byte outside a list's items goes back to
// the processor unchanged in every frame that carries it, and through the output
// copy, until the user picks an item.
#include <gtest/gtest.h>

#include <functional>

#include "tests/e2e/e2e_system_fixture.h"

namespace z9k::test {
namespace {

using sim::Field;

struct HeldValues;

// One field of Out 1 that the processor holds outside its list.
struct HeldField {
  const char* name;
  std::size_t (*offset)(int output);  // the field's image byte for Out 1..8
  std::uint8_t held;
  const char* list;                // Out 1's list
  const char* copyTargetList;      // Out 2's list
  int copyItem;                    // its box in the output copy
  int command;                     // the frame that carries it
  std::size_t frameByte;           // where that frame carries it for Out 1
  const char* listPage;            // the page of Out 1's list
  const char* editPage;            // the page of the edit below
  void (*otherEdit)(HeldValues&);  // an edit that sends the field but picks nothing
  int pickedItem;
  std::uint8_t pickedByte;
};

void PrintTo(const HeldField& f, std::ostream* os) {
  *os << f.name;
}

struct HeldValues : SystemEndToEnd, ::testing::WithParamInterface<HeldField> {
  void prepare(sim::ProgramImage& im) override { im[GetParam().offset(1)] = GetParam().held; }

  std::uint8_t processorHolds(int output) {
    return sim().state().program[GetParam().offset(output)];
  }
  bool nothingPending() {
    for (bool f : link().pendingSend)
      if (f) return false;
    return true;
  }
  // The field's byte in the last frame of its kind written since t0.
  int lastSent(Tick t0, std::size_t at) {
    const auto frames = received(GetParam().command, t0);
    return frames.empty() ? -1 : frames.back().bytes.at(at);
  }
  void runUntilPanelCloses() {
    for (int i = 0; i < 9000 && shell().waitPanel.visible(); ++i) vt.pump.runFor(1);
    vt.pump.runFor(1000);
  }
};

std::size_t routeByte(int output) {
  return sim::offsetOf(Field::kRouteSource, std::size_t(output - 1));
}
std::size_t highpassType(int output) {
  return sim::offsetOf(Field::kCrossover, std::size_t(2 * (output - 1))) + sim::crossover::kType;
}
std::size_t threshold(int output) {
  return sim::offsetOf(Field::kLimiter, std::size_t(output + 3)) + sim::limiter::kThreshold;
}

const HeldField kFields[] = {
    {"RouteSource", routeByte, 0x90, "routeLists[0]", "routeLists[1]", 4, sim::cmd::kRoute, 7,
     "routePage", "gainPage",
     [](HeldValues& f) { f.named<GlyphButton>("muteButtons[4]").userClick(); }, 2, 2},
    {"CrossoverType", highpassType, 0x85, "crossover[0].highPass.type",
     "crossover[1].highPass.type", 5, sim::cmd::kCrossover, 10, "channelPages[4]",
     "channelPages[4]",
     [](HeldValues& f) {
       Edit& e = f.named<Edit>("crossover[0].highPass.frequency");
       SystemEndToEnd::type(e, "100");
       e.userKey('\r');
     },
     3, 3},
    {"LimiterThreshold", threshold, 0x9C, "limiter[0].threshold", "limiter[1].threshold", 2,
     sim::cmd::kLimiter, 8, "limitersPage", "limitersPage",
     [](HeldValues& f) { f.named<ComboBox>("limiter[0].attack").userSelect(5); }, 20, 64},
};

TEST_P(HeldValues, AByteOutsideTheListGoesBackUntilAnItemIsPicked) {
  const HeldField& c = GetParam();
  ComboBox& list = named<ComboBox>(c.list);
  EXPECT_EQ(list.itemIndex(), -1);
  if (c.command == sim::cmd::kRoute) {
    EXPECT_EQ(model().settings.routeSource[0], -1);
  }

  // Another edit sends a frame that carries the field.
  window->showPage(named<TabSheet>(c.editPage));
  Tick t0 = vt.clock.now();
  c.otherEdit(*this);
  vt.pump.runFor(1500);
  EXPECT_EQ(lastSent(t0, c.frameByte), c.held);
  EXPECT_EQ(processorHolds(1), c.held);
  EXPECT_EQ(list.itemIndex(), -1);
  EXPECT_TRUE(nothingPending());

  // The output copy passes it on to Out 2.
  window->showPage(shell().systemPage);
  sys().outputCopy.source.userSelect(0);
  sys().outputCopy.target.userSelect(1);
  sys().outputCopy.items[std::size_t(c.copyItem)]->userClick();
  sys().outputCopy.okButton.userClick();
  runUntilPanelCloses();
  EXPECT_EQ(processorHolds(2), c.held);
  EXPECT_EQ(named<ComboBox>(c.copyTargetList).itemIndex(), -1);
  EXPECT_FALSE(shell().waitPanel.visible());
  EXPECT_TRUE(nothingPending());

  // Once the user picks an item, the item goes out.
  window->showPage(named<TabSheet>(c.listPage));
  t0 = vt.clock.now();
  list.userSelect(c.pickedItem);
  vt.pump.runFor(1500);
  EXPECT_EQ(lastSent(t0, c.frameByte), c.pickedByte);
  EXPECT_EQ(processorHolds(1), c.pickedByte);
  EXPECT_EQ(processorHolds(2), c.held);
  EXPECT_TRUE(nothingPending());
  EXPECT_TRUE(dialogs.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(NeverHeld, HeldValues, ::testing::ValuesIn(kFields),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace z9k::test
