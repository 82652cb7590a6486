#include <functional>

#include "tests/platform/controls/controls_fixture.h"

namespace z9k {
namespace {

using test::ControlsTest;
using test::Log;

struct FocusModel : ControlsTest {
  PageControl& pages = form.add<PageControl>("RzPageControl1");
  TabSheet& gainPage = form.add<TabSheet>("TabSheet1", pages);
  TabSheet& delayPage = form.add<TabSheet>("TabSheet2", pages);
  GroupBox& group = form.add<GroupBox>("RzGroupBox1", gainPage);
  Edit& a = form.add<Edit>("RzEdit1", group);
  Edit& b = form.add<Edit>("RzEdit2", group);
  Edit& onDelays = form.add<Edit>("RzEdit13", delayPage);
  Button& button = form.add<Button>("RzButton25");
  CheckBox& box = form.add<CheckBox>("RzCheckBox1");
  GroupBox& units = form.add<GroupBox>("RzGroupBox14");
  RadioButton& radio = form.add<RadioButton>("RzRadioButton2", units);
  ComboBox& list = form.add<ComboBox>("RzComboBox2");
  Picture& picture = form.add<Picture>("Image1", {0, 0, 46, 330});
  SpinButtons& spin = form.add<SpinButtons>("RzSpinButtons1");
  Label& label = form.add<Label>("Label5");

  FocusModel() {
    for (Control* c : form.controls()) watchFocus(*c);
    b.onClick = logs("click");
    button.onClick = logs("click");
    box.onClick = logs("click");
    radio.onClick = logs("click");
    list.onChange = logs("change");
    list.setItems({"1", "2"});
    spin.onUpRightClick = logs("up");
    picture.onMouseDown = [this](Control*, MouseButton, ShiftState, int, int) {
      log.push_back("Image1.down");
    };
    a.setFocus();
    log.clear();
  }
};

struct Move {
  const char* what;
  std::function<void(FocusModel&)> act;
  Log expected;
  std::function<Control*(FocusModel&)> focusedAfter;
};

TEST_F(FocusModel, AMoveRunsTheOldExitThenTheNewEnterInsideTheCall) {
  const Move moves[] = {
      {"setFocus",
       [](FocusModel& f) { f.b.setFocus(); },
       {"RzEdit1.exit", "RzEdit2.enter"},
       [](FocusModel& f) { return &f.b; }},
      {"click into an edit: enter on the press, click on the release",
       [](FocusModel& f) { f.b.userClick(); },
       {"RzEdit1.exit", "RzEdit2.enter", "RzEdit2.click"},
       [](FocusModel& f) { return &f.b; }},
      {"button click",
       [](FocusModel& f) { f.button.userClick(); },
       {"RzEdit1.exit", "RzButton25.enter", "RzButton25.click"},
       [](FocusModel& f) { return &f.button; }},
      {"check box click",
       [](FocusModel& f) { f.box.userClick(); },
       {"RzEdit1.exit", "RzCheckBox1.enter", "RzCheckBox1.click"},
       [](FocusModel& f) { return &f.box; }},
      {"radio button press",
       [](FocusModel& f) { f.radio.userClick(); },
       {"RzEdit1.exit", "RzRadioButton2.enter", "RzRadioButton2.click"},
       [](FocusModel& f) { return &f.radio; }},
      {"list: press, then pick",
       [](FocusModel& f) {
         f.list.userPress();
         f.list.userSelect(1);
       },
       {"RzEdit1.exit", "RzComboBox2.enter", "RzComboBox2.change"},
       [](FocusModel& f) { return &f.list; }},
      {"Tab",
       [](FocusModel& f) { f.form.userTab(); },
       {"RzEdit1.exit", "RzEdit2.enter"},
       [](FocusModel& f) { return &f.b; }},
      {"setFocus on the focused control",
       [](FocusModel& f) { f.a.setFocus(); },
       {},
       [](FocusModel& f) { return &f.a; }},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.what);
    a.setFocus();
    log.clear();
    m.act(*this);
    EXPECT_EQ(log, m.expected);
    EXPECT_EQ(form.focused(), m.focusedAfter(*this));
  }
}

struct Act {
  const char* what;
  std::function<void(FocusModel&)> act;
  Log expected;
};

TEST_F(FocusModel, DirectCallsAndFocuslessControlsLeaveTheFocusAlone) {
  const Act acts[] = {
      {"exit handler called by code", [](FocusModel& f) { f.a.onExit(&f.a); }, {"RzEdit1.exit"}},
      {"click() from code", [](FocusModel& f) { f.button.click(); }, {"RzButton25.click"}},
      {"Checked from code",
       [](FocusModel& f) { f.box.setChecked(!f.box.checked()); },
       {"RzCheckBox1.click"}},
      {"press on a picture",
       [](FocusModel& f) { f.picture.userMouseDown(MouseButton::Left, kLeftHeld, 3, 4); },
       {"Image1.down"}},
      {"spin click",
       [](FocusModel& f) {
         f.spin.userSpinPress(SpinHalf::Upper);
         f.spin.userSpinRelease(true);
       },
       {"RzSpinButtons1.up"}},
      {"click on a label", [](FocusModel& f) { f.label.userClick(); }, {}},
      {"setFocus on a label", [](FocusModel& f) { EXPECT_FALSE(f.label.setFocus()); }, {}},
      {"setFocus on a control of another page",
       [](FocusModel& f) { EXPECT_FALSE(f.onDelays.setFocus()); },
       {}},
      {"setFocus on a disabled control",
       [](FocusModel& f) {
         f.b.setEnabled(false);
         EXPECT_FALSE(f.b.setFocus());
         f.b.setEnabled(true);
       },
       {}},
  };
  for (const Act& m : acts) {
    SCOPED_TRACE(m.what);
    log.clear();
    m.act(*this);
    EXPECT_EQ(log, m.expected);
    EXPECT_EQ(form.focused(), &a);
  }
}

TEST_F(FocusModel, HidingOrDisablingTheFocusedControlParksTheFocusOnTheWindow) {
  struct Case {
    const char* what;
    std::function<void(FocusModel&)> lose;
    std::function<void(FocusModel&)> undo;
  };
  const Case cases[] = {
      {"hide it", [](FocusModel& f) { f.a.setVisible(false); },
       [](FocusModel& f) { f.a.setVisible(true); }},
      {"disable it", [](FocusModel& f) { f.a.setEnabled(false); },
       [](FocusModel& f) { f.a.setEnabled(true); }},
      {"hide the page control", [](FocusModel& f) { f.pages.setVisible(false); },
       [](FocusModel& f) { f.pages.setVisible(true); }},
      {"disable its group", [](FocusModel& f) { f.group.setEnabled(false); },
       [](FocusModel& f) { f.group.setEnabled(true); }},
      {"another page from code", [](FocusModel& f) { f.pages.setActivePage(f.delayPage); },
       [](FocusModel& f) { f.pages.setActivePage(f.gainPage); }},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.what);
    a.setFocus();
    log.clear();
    tc.lose(*this);
    EXPECT_EQ(log, Log{"RzEdit1.exit"});
    EXPECT_EQ(form.focused(), nullptr);
    tc.undo(*this);  // showing it again does not bring the focus back
    EXPECT_EQ(form.focused(), nullptr);
    EXPECT_EQ(log.size(), 1u);
  }
  a.setFocus();
  log.clear();
  units.setVisible(false);
  b.setEnabled(false);
  EXPECT_EQ(form.focused(), &a);
  EXPECT_EQ(log, Log{});
}

TEST_F(FocusModel, AnExitThatMovesTheFocusItselfWins) {
  a.onExit = [this](Control*) {
    log.push_back("RzEdit1.exit");
    button.setFocus();
  };
  EXPECT_FALSE(b.setFocus());
  EXPECT_EQ(log, (Log{"RzEdit1.exit", "RzButton25.enter"}));
  EXPECT_EQ(form.focused(), &button);
}

TEST_F(FocusModel, AnExitThatPumpsWhileATimerDisablesTheTargetLeavesTheFocusParked) {
  Timer lock(time.timers, "lock", 50, true);
  lock.onTimer = [this, &lock] {
    lock.stop();
    group.setEnabled(false);
  };
  a.onExit = [this](Control*) {
    log.push_back("RzEdit1.exit");
    time.pump.runFor(100);  // a message box keeps timers running
  };
  EXPECT_FALSE(b.setFocus());
  EXPECT_EQ(log, Log{"RzEdit1.exit"});
  EXPECT_EQ(form.focused(), nullptr);
}

TEST_F(FocusModel, AnExitThatHidesItsOwnControlRunsOnce) {
  a.onExit = [this](Control*) {
    log.push_back("RzEdit1.exit");
    a.setVisible(false);
  };
  EXPECT_TRUE(b.setFocus());
  EXPECT_EQ(log, (Log{"RzEdit1.exit", "RzEdit2.enter"}));
}

TEST_F(FocusModel, TheViewHearsEachMove) {
  std::vector<Control*> seen;
  form.focusChanged = [&] { seen.push_back(form.focused()); };
  b.userClick();
  b.setVisible(false);
  EXPECT_EQ(seen, (std::vector<Control*>{&b, nullptr}));
}

// Tab visits focusable tab stops depth first in tab order, skipping hidden,
// disabled and focusless controls; in a radio group only the checked button.
TEST_F(ControlsTest, TabOrderSkipsWhatCannotTakeTheFocus) {
  auto& e1 = form.add<Edit>("e1");
  form.add<Edit>("hidden").setVisible(false);
  auto& noStop = form.add<Button>("noStop");
  noStop.setTabStop(false);
  auto& grp = form.add<GroupBox>("grp");
  auto& e3 = form.add<Edit>("e3", grp);
  form.add<Edit>("disabled", grp).setEnabled(false);
  form.add<SpinButtons>("spin");
  form.add<Picture>("pic");
  form.add<Label>("label");
  auto& radios = form.add<GroupBox>("radios");
  form.add<RadioButton>("r1", radios);
  form.add<RadioButton>("r2", radios).setChecked(true);
  form.add<RadioButton>("r3", radios);
  form.add<ComboBox>("list");
  auto& e5 = form.add<Edit>("e5");
  e5.setTabOrder(0);

  auto walk = [&](bool forward, int steps) {
    std::vector<std::string> names;
    for (int i = 0; i < steps; ++i) {
      form.userTab(forward);
      names.push_back(form.focused() ? form.focused()->name() : "-");
    }
    return names;
  };
  EXPECT_EQ(walk(true, 6), (Log{"e5", "e1", "e3", "r2", "list", "e5"}));
  EXPECT_EQ(walk(false, 5), (Log{"list", "r2", "e3", "e1", "e5"}));

  noStop.userClick();  // not a tab stop, but it takes a click; Tab goes on from it
  EXPECT_EQ(walk(true, 1), Log{"e3"});

  grp.setEnabled(false);
  e1.setFocus();
  EXPECT_EQ(walk(true, 2), (Log{"r2", "list"}));
  EXPECT_EQ(e3.tabOrder(), 0);
  EXPECT_EQ(e5.tabOrder(), 0);
}

}  // namespace
}  // namespace z9k
