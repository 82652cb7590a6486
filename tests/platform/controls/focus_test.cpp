/*
 * Checks which control holds the focus and in what order exit, enter, click and change handlers
 * run when a user or code moves it. FocusModel builds a form of many control kinds whose handlers
 * write to the log, and starts each of its tests with firstField focused and the log empty. Tables
 * of actions run against that model and compare the log and form.focused(). Later tests let an
 * exit handler move the focus, run timers or hide its control. Tab order is tested on a form of
 * its own.
 */
#include <functional>

#include "tests/platform/controls/controls_fixture.h"

namespace z9k {
namespace {

using test::ControlsTest;
using test::Log;

// The members are references to controls added to the fixture's form, which the base class has
// built by then. Their order matters: a parent must come before the controls added to it, and
// creation order is also the Tab order, so Tab leads from firstField to secondField.
struct FocusModel : ControlsTest {
  PageControl& pages = form.add<PageControl>("pages");
  TabSheet& gainPage = form.add<TabSheet>("gainPage", pages);
  // The first page is the active one, so the fields on gainPage can take the focus at the start
  // while delayField cannot.
  TabSheet& delayPage = form.add<TabSheet>("delayPage", pages);
  GroupBox& group = form.add<GroupBox>("group", gainPage);
  Edit& firstField = form.add<Edit>("firstField", group);
  Edit& secondField = form.add<Edit>("secondField", group);
  Edit& delayField = form.add<Edit>("delayField", delayPage);
  Button& button = form.add<Button>("button");
  CheckBox& box = form.add<CheckBox>("box");
  GroupBox& units = form.add<GroupBox>("units");
  RadioButton& radio = form.add<RadioButton>("radio", units);
  ComboBox& list = form.add<ComboBox>("list");
  Picture& picture = form.add<Picture>("picture", {0, 0, 46, 330});
  SpinButtons& spin = form.add<SpinButtons>("spin");
  Label& label = form.add<Label>("label");

  FocusModel() {
    // Controls that cannot take the focus are watched as well, so an unexpected enter or exit on
    // them would appear in the log.
    for (Control* c : form.controls()) watchFocus(*c);
    secondField.onClick = logs("click");
    button.onClick = logs("click");
    box.onClick = logs("click");
    radio.onClick = logs("click");
    list.onChange = logs("change");
    list.setItems({"1", "2"});
    spin.onUpRightClick = logs("up");
    picture.onMouseDown = [this](Control*, MouseButton, ShiftState, int, int) {
      log.push_back("picture.down");
    };
    // Comes last so that clearing the log removes whatever the setup wrote, including the enter of
    // firstField.
    firstField.setFocus();
    log.clear();
  }
};

// The lambdas receive the model instead of capturing it, so focusedAfter names its control through
// the fixture that runs the case.
struct Move {
  const char* what;
  std::function<void(FocusModel&)> act;
  Log expected;
  std::function<Control*(FocusModel&)> focusedAfter;
};

TEST_F(FocusModel, AMoveRunsTheOldExitThenTheNewEnterInsideTheCall) {
  const Move moves[] = {
      {"setFocus",
       [](FocusModel& f) { f.secondField.setFocus(); },
       {"firstField.exit", "secondField.enter"},
       [](FocusModel& f) { return &f.secondField; }},
      {"click into an edit: enter on the press, click on the release",
       [](FocusModel& f) { f.secondField.userClick(); },
       {"firstField.exit", "secondField.enter", "secondField.click"},
       [](FocusModel& f) { return &f.secondField; }},
      {"button click",
       [](FocusModel& f) { f.button.userClick(); },
       {"firstField.exit", "button.enter", "button.click"},
       [](FocusModel& f) { return &f.button; }},
      {"check box click",
       [](FocusModel& f) { f.box.userClick(); },
       {"firstField.exit", "box.enter", "box.click"},
       [](FocusModel& f) { return &f.box; }},
      {"radio button press",
       [](FocusModel& f) { f.radio.userClick(); },
       {"firstField.exit", "radio.enter", "radio.click"},
       [](FocusModel& f) { return &f.radio; }},
      {"list: press, then pick",
       [](FocusModel& f) {
         f.list.userPress();
         f.list.userSelect(1);
       },
       {"firstField.exit", "list.enter", "list.change"},
       [](FocusModel& f) { return &f.list; }},
      {"Tab",
       [](FocusModel& f) { f.form.userTab(); },
       {"firstField.exit", "secondField.enter"},
       [](FocusModel& f) { return &f.secondField; }},
      {"setFocus on the focused control",
       [](FocusModel& f) { f.firstField.setFocus(); },
       {},
       [](FocusModel& f) { return &f.firstField; }},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.what);
    // The case before may have left the focus elsewhere. It is put back first, and the events of
    // that move are dropped with the log.
    firstField.setFocus();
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
  // Calling a handler, click() or setChecked() from code runs handlers without a press, so the
  // focus stays; setChecked() does log box.click. Pictures, spin buttons and labels do not take
  // the focus even from user input. A setFocus() that cannot succeed returns false and must not
  // run the exit of firstField.
  const Act acts[] = {
      {"exit handler called by code",
       [](FocusModel& f) { f.firstField.onExit(&f.firstField); },
       {"firstField.exit"}},
      {"click() from code", [](FocusModel& f) { f.button.click(); }, {"button.click"}},
      {"Checked from code",
       [](FocusModel& f) { f.box.setChecked(!f.box.checked()); },
       {"box.click"}},
      {"press on a picture",
       [](FocusModel& f) { f.picture.userMouseDown(MouseButton::Left, LeftHeld, 3, 4); },
       {"picture.down"}},
      {"spin click",
       [](FocusModel& f) {
         f.spin.userSpinPress(SpinHalf::Upper);
         f.spin.userSpinRelease(true);
       },
       {"spin.up"}},
      {"click on a label", [](FocusModel& f) { f.label.userClick(); }, {}},
      {"setFocus on a label", [](FocusModel& f) { EXPECT_FALSE(f.label.setFocus()); }, {}},
      {"setFocus on a control of another page",
       [](FocusModel& f) { EXPECT_FALSE(f.delayField.setFocus()); },
       {}},
      {"setFocus on a disabled control",
       [](FocusModel& f) {
         f.secondField.setEnabled(false);
         EXPECT_FALSE(f.secondField.setFocus());
         // Enabled again within the case, because the acts share one model.
         f.secondField.setEnabled(true);
       },
       {}},
  };
  for (const Act& m : acts) {
    SCOPED_TRACE(m.what);
    // The focus is not reset between acts, since none of them may move it.
    log.clear();
    m.act(*this);
    EXPECT_EQ(log, m.expected);
    EXPECT_EQ(form.focused(), &firstField);
  }
}

TEST_F(FocusModel, HidingOrDisablingTheFocusedControlParksTheFocusOnTheWindow) {
  struct Case {
    const char* what;
    std::function<void(FocusModel&)> lose;
    std::function<void(FocusModel&)> undo;
  };
  // Each case makes firstField unable to hold the focus, either directly or through its group, its
  // page or the page control around it.
  const Case cases[] = {
      {"hide it", [](FocusModel& f) { f.firstField.setVisible(false); },
       [](FocusModel& f) { f.firstField.setVisible(true); }},
      {"disable it", [](FocusModel& f) { f.firstField.setEnabled(false); },
       [](FocusModel& f) { f.firstField.setEnabled(true); }},
      {"hide the page control", [](FocusModel& f) { f.pages.setVisible(false); },
       [](FocusModel& f) { f.pages.setVisible(true); }},
      {"disable its group", [](FocusModel& f) { f.group.setEnabled(false); },
       [](FocusModel& f) { f.group.setEnabled(true); }},
      {"another page from code", [](FocusModel& f) { f.pages.setActivePage(f.delayPage); },
       [](FocusModel& f) { f.pages.setActivePage(f.gainPage); }},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.what);
    // Undoing the previous case leaves no control focused, so the field has to be focused again.
    firstField.setFocus();
    log.clear();
    tc.lose(*this);
    EXPECT_EQ(log, Log{"firstField.exit"});
    EXPECT_EQ(form.focused(), nullptr);
    tc.undo(*this);  // showing it again does not bring the focus back
    EXPECT_EQ(form.focused(), nullptr);
    // Still the single exit: undoing logged neither an enter nor a second exit.
    EXPECT_EQ(log.size(), 1u);
  }
  // The opposite case: hiding or disabling controls that do not contain the focused one must leave
  // the focus alone and log nothing.
  firstField.setFocus();
  log.clear();
  units.setVisible(false);
  secondField.setEnabled(false);
  EXPECT_EQ(form.focused(), &firstField);
  EXPECT_EQ(log, Log{});
}

TEST_F(FocusModel, AnExitThatMovesTheFocusItselfWins) {
  // button.setFocus() runs nested inside secondField.setFocus(). firstField has already exited, so
  // its handler does not run again and the button enters at once. The outer call then finds the
  // focus moved, gives up and returns false, so secondField logs no enter.
  firstField.onExit = [this](Control*) {
    log.push_back("firstField.exit");
    button.setFocus();
  };
  EXPECT_FALSE(secondField.setFocus());
  EXPECT_EQ(log, (Log{"firstField.exit", "button.enter"}));
  EXPECT_EQ(form.focused(), &button);
}

TEST_F(FocusModel, AnExitThatPumpsWhileATimerDisablesTheTargetLeavesTheFocusParked) {
  // Falls due at 50, within the 100 that the exit handler pumps, so the target is disabled between
  // the old exit and the new enter.
  Timer lock(time.timers, "lock", 50, true);
  lock.onTimer = [this, &lock] {
    // Stopped on its first run so that it fires once.
    lock.stop();
    group.setEnabled(false);
  };
  firstField.onExit = [this](Control*) {
    log.push_back("firstField.exit");
    time.pump.runFor(100);  // a message box keeps timers running
  };
  // The target must be checked again after the exit handler returns. firstField has exited by then
  // and secondField can no longer take the focus, so no control holds it.
  EXPECT_FALSE(secondField.setFocus());
  EXPECT_EQ(log, Log{"firstField.exit"});
  EXPECT_EQ(form.focused(), nullptr);
}

TEST_F(FocusModel, AnExitThatHidesItsOwnControlRunsOnce) {
  // Hiding the focused control normally runs its exit. Done from inside that exit it must not run
  // it again, and the move to secondField must still complete.
  firstField.onExit = [this](Control*) {
    log.push_back("firstField.exit");
    firstField.setVisible(false);
  };
  EXPECT_TRUE(secondField.setFocus());
  EXPECT_EQ(log, (Log{"firstField.exit", "secondField.enter"}));
}

TEST_F(FocusModel, TheViewHearsEachMove) {
  std::vector<Control*> seen;
  // Set after the constructor has focused firstField, so that move is not seen. Losing the focus
  // to the window counts as a move and is reported with focused() being null.
  form.focusChanged = [&] { seen.push_back(form.focused()); };
  secondField.userClick();
  secondField.setVisible(false);
  EXPECT_EQ(seen, (std::vector<Control*>{&secondField, nullptr}));
}

// Tab visits focusable tab stops depth first in creation order, skipping hidden,
// disabled and focusless controls; in a radio group only the checked button.
TEST_F(ControlsTest, TabOrderSkipsWhatCannotTakeTheFocus) {
  auto& e1 = form.add<Edit>("e1");
  form.add<Edit>("hidden").setVisible(false);
  auto& noStop = form.add<Button>("noStop");
  noStop.setTabStop(false);
  auto& grp = form.add<GroupBox>("grp");
  form.add<Edit>("e3", grp);
  form.add<Edit>("disabled", grp).setEnabled(false);
  form.add<SpinButtons>("spin");
  form.add<Picture>("pic");
  form.add<Label>("label");
  auto& radios = form.add<GroupBox>("radios");
  form.add<RadioButton>("r1", radios);
  form.add<RadioButton>("r2", radios).setChecked(true);
  form.add<RadioButton>("r3", radios);
  form.add<ComboBox>("list");
  form.add<Edit>("e5");

  // Presses Tab the given number of times and collects the name focused after each press, or "-"
  // when there is none.
  auto walk = [&](bool forward, int steps) {
    std::vector<std::string> names;
    for (int i = 0; i < steps; ++i) {
      form.userTab(forward);
      names.push_back(form.focused() ? form.focused()->name() : "-");
    }
    return names;
  };
  // Nothing is focused yet, so the first Tab lands on e1. The fifth reaches e5 and the sixth wraps
  // round to e1.
  EXPECT_EQ(walk(true, 6), (Log{"e1", "e3", "r2", "list", "e5", "e1"}));
  // Going on from e1, the first step back wraps to e5.
  EXPECT_EQ(walk(false, 5), (Log{"e5", "list", "r2", "e3", "e1"}));

  noStop.userClick();  // not a tab stop, but it takes a click; Tab goes on from it
  EXPECT_EQ(walk(true, 1), Log{"e3"});

  // A disabled group takes the fields inside it out of the order, so Tab goes from e1 past e3 to
  // r2.
  grp.setEnabled(false);
  e1.setFocus();
  EXPECT_EQ(walk(true, 2), (Log{"r2", "list"}));
}

}  // namespace
}  // namespace z9k
