// Values a list cannot show: a program byte outside a list's items is kept. Below
// 0x80 it goes back unchanged in every frame that carries it, and through the
// output copy; from 0x80 on it is no data byte, so that frame waits until the
// user picks an item, then carries every change made meanwhile. The route
// frame carries every mute and polarity bit and never waits: such an output's
// source goes out as OFF.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "device/link/pending_slots.h"
#include "tests/e2e/e2e_system_fixture.h"

namespace z9k::test {
namespace {

using sim::Field;

struct HeldValues;

// One field of Out 1 and Out 2 that the processor may hold outside its list.
struct HeldField {
  const char* name;
  std::size_t (*offset)(int output);  // the field's image byte for Out 1..8
  int (*slot)(int output);            // the slot of the frame that carries it
  const char* list[2];                // Out 1's and Out 2's list
  const char* page[2];                // and their pages
  CopyItem copyItem;
  int command;                     // the frame that carries it
  std::size_t frameByte;           // where that frame carries it
  const char* editPage;            // the page of the edit below
  void (*otherEdit)(HeldValues&);  // an edit of Out 1 that rebuilds the frame but picks nothing
  std::size_t otherByte;           // what that edit puts into the frame
  std::uint8_t otherValue;
  int pickedItem;
  std::uint8_t pickedByte;
};

using Case = std::tuple<HeldField, std::uint8_t>;  // the field, the byte it is given

struct HeldValues : SystemEndToEnd, ::testing::WithParamInterface<Case> {
  const HeldField& field() const { return std::get<0>(GetParam()); }
  std::uint8_t kept() const { return std::get<1>(GetParam()); }
  void prepare(sim::ProgramImage& im) override { im[field().offset(1)] = kept(); }

  std::uint8_t processorHolds(int output) { return sim().state().program[field().offset(output)]; }
  std::set<int> pendingSlots() {
    std::set<int> out;
    for (int k = 1; k <= kPendingSlots; ++k) {
      if (link().pendingSend[std::size_t(k)]) out.insert(k);
    }
    return out;
  }
  // The last frame of the field's kind written since t0; empty when none was.
  Bytes lastSent(Tick t0) {
    const auto frames = received(field().command, t0);
    return frames.empty() ? Bytes{} : frames.back().bytes;
  }
  void pick(int output) {
    window->showPage(named<TabSheet>(field().page[output - 1]));
    named<ComboBox>(field().list[output - 1]).userSelect(field().pickedItem);
    vt.pump.runFor(1500);
  }
  // The copy's OK click; how long its wait panel stays up.
  Tick copyOut1ToOut2() {
    window->showPage(shell().systemPage);
    sys().outputCopy.source.userSelect(0);
    sys().outputCopy.target.userSelect(1);
    sys().outputCopy.items[std::size_t(field().copyItem)]->userClick();
    const Tick clicked = vt.clock.now();
    sys().outputCopy.okButton.userClick();
    while (shell().waitPanel.visible() && vt.clock.now() - clicked < 9000) vt.pump.runFor(1);
    const Tick up = vt.clock.now() - clicked;
    vt.pump.runFor(1000);
    return up;
  }
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << std::get<0>(c).name << " " << int(std::get<1>(c));
}

std::size_t routeByte(int output) {
  return sim::offsetOf(Field::RouteSource, output - 1);
}
std::size_t highpassType(int output) {
  return sim::offsetOf(Field::Crossover, 2 * (output - 1)) + sim::crossover::kType;
}
std::size_t firstBandType(int output) {
  return sim::offsetOf(Field::EqBand, 6 * (output + 3)) + sim::eq::kType;
}
std::size_t threshold(int output) {
  return sim::offsetOf(Field::Limiter, output + 3) + sim::limiter::kThreshold;
}

void typeAndEnter(HeldValues& f, const char* field, const char* text) {
  Edit& e = f.named<Edit>(field);
  SystemEndToEnd::type(e, text);
  e.userKey('\r');
}

const HeldField kFields[] = {
    {"RouteSource",
     routeByte,
     [](int) { return kRouteSlot; },
     {"routeLists[0]", "routeLists[1]"},
     {"routePage", "routePage"},
     CopyItem::Route,
     sim::cmd::kRoute,
     7,
     "gainPage",
     [](HeldValues& f) { f.named<GlyphButton>("muteButtons[4]").userClick(); },
     21,
     0x08,
     2,
     2},
    {"CrossoverType",
     highpassType,
     [](int n) { return crossoverSlot(2 * (n - 1)); },
     {"crossover[0].highPass.type", "crossover[1].highPass.type"},
     {"channelPages[4]", "channelPages[5]"},
     CopyItem::Crossovers,
     sim::cmd::kCrossover,
     10,
     "channelPages[4]",
     [](HeldValues& f) { typeAndEnter(f, "crossover[0].highPass.frequency", "1000"); },
     8,
     0x49,
     3,
     3},
    {"EqBandType",
     firstBandType,
     [](int n) { return eqBandSlot(6 * (n + 3)); },
     {"eqBand[4][0].type", "eqBand[5][0].type"},
     {"channelPages[4]", "channelPages[5]"},
     CopyItem::Eq,
     sim::cmd::kEqBand,
     13,
     "channelPages[4]",
     [](HeldValues& f) { typeAndEnter(f, "eqBand[4][0].frequency", "1000"); },
     8,
     0x49,
     2,
     2},
    {"LimiterThreshold",
     threshold,
     limiterSlot,
     {"limiter[0].threshold", "limiter[1].threshold"},
     {"limitersPage", "limitersPage"},
     CopyItem::Limiter,
     sim::cmd::kLimiter,
     8,
     "limitersPage",
     [](HeldValues& f) { f.named<ComboBox>("limiter[0].attack").userSelect(5); },
     10,
     5,
     20,
     64},
};

TEST_P(HeldValues, ABelow0x80GoesBackAndFrom0x80OnWaitsForAPick) {
  const HeldField& c = field();
  const bool waits = kept() >= 0x80;
  const std::uint8_t out2Before = processorHolds(2);
  ComboBox& list = named<ComboBox>(c.list[0]);
  EXPECT_EQ(list.itemIndex(), -1);
  if (c.command == sim::cmd::kRoute) {
    EXPECT_EQ(model().settings.routeSource[0], -1);
  }

  // Another edit rebuilds the frame that carries the field.
  window->showPage(named<TabSheet>(c.editPage));
  Tick t0 = vt.clock.now();
  c.otherEdit(*this);
  vt.pump.runFor(1500);
  if (waits) {
    EXPECT_TRUE(lastSent(t0).empty());
    EXPECT_EQ(pendingSlots(), std::set<int>{c.slot(1)});
  } else {
    EXPECT_EQ(lastSent(t0).at(c.frameByte), kept());
    EXPECT_TRUE(pendingSlots().empty());
  }
  EXPECT_EQ(processorHolds(1), kept());
  EXPECT_EQ(list.itemIndex(), -1);

  // The output copy passes the kept byte on to Out 2, whose frame then waits
  // alike; the wait panel does not wait for it.
  EXPECT_LT(copyOut1ToOut2(), 8000u);
  EXPECT_EQ(processorHolds(2), waits ? out2Before : kept());
  EXPECT_EQ(named<ComboBox>(c.list[1]).itemIndex(), -1);
  const std::set<int> waiting = {c.slot(1), c.slot(2)};
  EXPECT_EQ(pendingSlots(), waits ? waiting : std::set<int>{});

  // Once the user picks an item for each, the items go out, with the edit.
  t0 = vt.clock.now();
  pick(2);
  pick(1);
  const Bytes out1 = lastSent(t0);
  ASSERT_FALSE(out1.empty());
  EXPECT_EQ(out1.at(c.frameByte), c.pickedByte);
  EXPECT_EQ(out1.at(c.otherByte), c.otherValue);
  EXPECT_EQ(processorHolds(1), c.pickedByte);
  EXPECT_EQ(processorHolds(2), c.pickedByte);
  EXPECT_TRUE(pendingSlots().empty());
  EXPECT_TRUE(dialogs.messages().empty());
}

// Every field below 0x80; from 0x80 on, all but the route source, which goes off.
std::vector<Case> keptCases() {
  std::vector<Case> cases;
  for (const HeldField& f : kFields) {
    cases.emplace_back(f, 0x7F);
    if (f.command != sim::cmd::kRoute) cases.emplace_back(f, 0x80);
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Kept, HeldValues, ::testing::ValuesIn(keptCases()), [](const auto& info) {
  return std::string(std::get<0>(info.param).name) +
         (std::get<1>(info.param) >= 0x80 ? "Waits" : "GoesBack");
});

// A route source of 0x80 or more on a shown output and on the hidden Out 7.
struct HighRouteSource : SystemEndToEnd, ::testing::WithParamInterface<int> {
  int output() const { return GetParam(); }  // 1..8
  void prepare(sim::ProgramImage& im) override { im[routeByte(output())] = 0x90; }
};

TEST_P(HighRouteSource, AMuteClickSendsTheRouteAtOnceWithThatOutputOff) {
  const auto k = std::size_t(output() - 1);
  ComboBox& list = named<ComboBox>("routeLists[" + std::to_string(k) + "]");
  ASSERT_EQ(list.itemIndex(), -1);

  window->showPage(shell().gainPage);
  const Tick t0 = vt.clock.now();
  named<GlyphButton>("muteButtons[4]").userClick();
  vt.pump.runFor(1500);

  const auto routes = received(sim::cmd::kRoute, t0);
  ASSERT_EQ(routes.size(), 1u);
  const Bytes& f = routes[0].bytes;
  // Picked at the next scan, after any poll on the line, and written 200 ms later.
  EXPECT_GE(routes[0].startedAt - t0, 200u);
  EXPECT_LE(routes[0].startedAt - t0, 260u);
  EXPECT_EQ(f.at(7 + k), kRouteOff);
  EXPECT_EQ(f.at(21), 0x08);  // Out 1 muted
  for (std::size_t i = 1; i + 1 < f.size(); ++i) EXPECT_LT(f[i], 0x80) << "byte " << i;

  // The window shows what the processor now holds.
  EXPECT_EQ(sim().state().program[routeByte(output())], kRouteOff);
  EXPECT_EQ(model().settings.routeSource[k], kRouteOff);
  EXPECT_EQ(list.itemIndex(), kRouteOff);
  EXPECT_EQ(list.text(), "OFF");
}

INSTANTIATE_TEST_SUITE_P(Outputs, HighRouteSource, ::testing::Values(2, 7),
                         [](const auto& info) { return "Out" + std::to_string(info.param); });

}  // namespace
}  // namespace z9k::test
