/*
 * Checks how containers and pages affect the controls inside them. A control has its own enabled
 * and visible flags, and its effective state also depends on every container above it. Switching a
 * container must change only the effective state, so that the child's own setting counts again
 * afterwards.
 */
#include "tests/platform/controls/controls_fixture.h"

namespace z9k {
namespace {

using test::ControlsTest;

// The top bar (a group box) holds a panel that holds a list; each has its own flags.
struct ContainerChain : ControlsTest {
  // The order matters: members are initialised from top to bottom, and each control needs its
  // parent to exist already.
  GroupBox& bar = form.add<GroupBox>("bar");
  Panel& panel = form.add<Panel>("panel", bar);
  ComboBox& list = form.add<ComboBox>("list", panel);
};

TEST_F(ContainerChain, ContainersMaskTheirChildrenWithoutChangingTheirFlags) {
  struct Case {
    const char* what;
    bool barOn, panelOn, listOn;
    bool listEffective;
  };
  const Case cases[] = {
      {"all on", true, true, true, true},
      {"outer off", false, true, true, false},
      {"inner off", true, false, true, false},
      {"own off", true, true, false, false},
      {"outer off, own off", false, true, false, false},
  };
  // Lets the same cases run for both flags. The lambdas capture nothing, so they convert to plain
  // function pointers.
  struct Flag {
    const char* name;
    void (*set)(Control&, bool);
    bool (*own)(const Control&);
    bool (*effective)(const Control&);
  };
  const Flag flags[] = {
      {"Enabled", [](Control& c, bool on) { c.setEnabled(on); },
       [](const Control& c) { return c.enabled(); },
       [](const Control& c) { return c.effectivelyEnabled(); }},
      {"Visible", [](Control& c, bool on) { c.setVisible(on); },
       [](const Control& c) { return c.visible(); },
       [](const Control& c) { return c.effectivelyVisible(); }},
  };
  for (const Flag& f : flags) {
    for (const Case& tc : cases) {
      SCOPED_TRACE(testing::Message() << f.name << ": " << tc.what);
      f.set(bar, tc.barOn);
      f.set(panel, tc.panelOn);
      f.set(list, tc.listOn);
      EXPECT_EQ(f.own(list), tc.listOn);
      EXPECT_EQ(f.effective(list), tc.listEffective);
      // Focus needs both flags. It can be compared with one alone because the other is on for the
      // whole chain: the last case leaves the panel on, and the steps after the loop turn the bar
      // and the list on again before the next flag's round.
      EXPECT_EQ(list.canFocus(), tc.listEffective);
    }
    // Turning the container on again restores each child's own state.
    f.set(list, false);
    // Turning the bar off and on must not switch on a list that was itself off.
    f.set(bar, false);
    f.set(bar, true);
    EXPECT_FALSE(f.effective(list));
    f.set(list, true);
    EXPECT_TRUE(f.effective(list));
  }
}

TEST_F(ContainerChain, OneFlagDoesNotMaskTheOther) {
  bar.setVisible(false);
  EXPECT_TRUE(list.effectivelyEnabled());
  // Shown again first, so that the next check sees only the effect of the enabled flag.
  bar.setVisible(true);
  bar.setEnabled(false);
  EXPECT_TRUE(list.effectivelyVisible());
}

TEST_F(ControlsTest, OnlyTheActivePageShowsItsControls) {
  auto& pages = form.add<PageControl>("pages");
  auto& gain = form.add<TabSheet>("gain", pages);
  auto& delays = form.add<TabSheet>("delays", pages);
  auto& onGain = form.add<Edit>("onGain", gain);
  auto& onDelays = form.add<Edit>("onDelays", delays);

  EXPECT_EQ(pages.activePage(), &gain);  // the first page starts active
  EXPECT_TRUE(onGain.effectivelyVisible());
  EXPECT_FALSE(onDelays.effectivelyVisible());
  // The control on the hidden page keeps its own flag, and only the page hides it.
  EXPECT_TRUE(onDelays.visible());

  // Swaps which edit is effectively visible, with no call on either edit.
  pages.setActivePage(delays);
  EXPECT_FALSE(onGain.effectivelyVisible());
  EXPECT_TRUE(onDelays.effectivelyVisible());
  EXPECT_TRUE(onGain.visible());
}

}  // namespace
}  // namespace z9k
