/*
 * Checks that check boxes, lists, radio buttons and spin buttons pass user input to the model and
 * show the model's state. Each test changes something from code or with simulated mouse, key and
 * wheel events, then compares the shared handler log and the widgets' state. The edit field starts
 * with the focus, so a control that takes it leaves an exit in the log. Spin repeats need the
 * virtual clock to be run on by hand.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QWheelEvent>

#include "tests/platform/qt/view_fixture.h"

namespace z9k {
namespace {

using test::Log;

struct InputViewsTest : test::ViewTest {
  Edit& edit = form.add<Edit>("edit", {10, 10, 80, 21});
  CheckBox& box = form.add<CheckBox>("box", {10, 40, 80, 17});
  ComboBox& list = form.add<ComboBox>("list", {10, 70, 92, 22});
  GroupBox& units = form.add<GroupBox>("units", {120, 10, 120, 100});
  RadioButton& ms = form.add<RadioButton>("ms", units, {8, 16, 100, 17});
  RadioButton& metres = form.add<RadioButton>("metres", units, {8, 40, 100, 17});
  RadioButton& feet = form.add<RadioButton>("feet", units, {8, 64, 100, 17});
  SpinButtons& spin = form.add<SpinButtons>("spin", {100, 10, 16, 21});

  void SetUp() override {
    list.setItems({"a", "b", "c"});
    ms.setChecked(true);
    for (Control* c : form.controls()) watchFocus(*c);
    box.onClick = logs("click");
    list.onChange = logs("change");
    for (RadioButton* r : {&ms, &metres, &feet}) r->onClick = logs("click");
    spin.onUpRightClick = logs("up");
    spin.onDownLeftClick = logs("down");
    edit.onKeyPress = [this](Control*, char&) { log.push_back("key"); };
    edit.onClick = logs("click");
    show();
    edit.setFocus();
    log.clear();
  }
  void wheelOver(QWidget& w, int dy) {
    const QPointF at(w.width() / 2.0, w.height() / 2.0);
    // Sent straight to the widget at its centre. A negative dy turns the wheel towards the user,
    // which moves a list to its next item; 120 is one notch.
    QWheelEvent e(at, w.mapToGlobal(at), {}, {0, dy}, Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &e);
  }
};

TEST_F(InputViewsTest, ChangesFromCodeRunNoHandlerButACheckBoxsClick) {
  PageControl& pages = form.add<PageControl>("pages", {300, 10, 200, 100});
  form.add<TabSheet>("first", pages);
  TabSheet& second = form.add<TabSheet>("second", pages);
  pages.onChange = logs("change");
  // The view was built before these pages were added, so it is dropped and built anew to include
  // them.
  view.reset();
  show();

  edit.setText("12.5");
  edit.selectAll();
  list.setItemIndex(2);
  list.setItems({"x", "y"});
  list.addItem("z");
  list.setItemText(0, "w");
  box.setCaption("Bypass");
  second.setCaption("Out 1");
  box.setChecked(true);
  pages.setActivePage(second);
  // Of all the changes above, just the check box and the page switch may leave a trace; the text,
  // the list and the captions change silently.
  EXPECT_EQ(log, (Log{"box.click", "pages.change"}));
}

TEST_F(InputViewsTest, ACheckBoxToggleRunsItsClickOnceWhateverTheSource) {
  struct Toggle {
    const char* what;
    std::function<void()> act;
  };
  const Toggle toggles[] = {
      {"from code", [&] { box.setChecked(!box.checked()); }},
      {"mouse", [&] { QTest::mouseClick(&widget(box), Qt::LeftButton); }},
      {"space", [&] { QTest::keyClick(&widget(box), Qt::Key_Space); }},
  };
  for (const Toggle& t : toggles) {
    SCOPED_TRACE(t.what);
    // The state carries over from one way of toggling to the next, so each round compares with its
    // own starting value.
    const bool before = box.checked();
    int clicks = 0;
    box.onClick = [&](Control*) { ++clicks; };
    t.act();
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(box.checked(), before);
    EXPECT_EQ(widget<QCheckBox>(box).isChecked(), box.checked());
  }
}

TEST_F(InputViewsTest, ARadioButtonTakesTheFocusThenClicksOnlyWhenTurningChecked) {
  // Reads the widgets and not the model, to show that unchecking the others in the group reaches
  // the screen.
  auto shown = [&] {
    std::vector<bool> s;
    for (RadioButton* r : {&ms, &metres, &feet}) s.push_back(widget<QRadioButton>(*r).isChecked());
    return s;
  };
  QTest::mouseClick(&widget(metres), Qt::LeftButton);
  EXPECT_EQ(log, (Log{"edit.exit", "metres.enter", "metres.click"}));
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));

  log.clear();
  // The button already has both the focus and the check, so a second click has nothing to report.
  QTest::mouseClick(&widget(metres), Qt::LeftButton);
  EXPECT_EQ(log, Log{});
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));

  // An arrow key moves the focus and the check together, in the same order as a click: exit,
  // enter, click.
  QTest::keyClick(&widget(metres), Qt::Key_Down);
  EXPECT_EQ(log, (Log{"metres.exit", "feet.enter", "feet.click"}));
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(QApplication::focusWidget(), &widget(feet));

  feet.setChecked(false);  // from code the group may be left with none checked
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(InputViewsTest, AListShowsTheModelsItemsAndSelection) {
  auto& combo = widget<QComboBox>(list);
  // The length is given because the text holds a zero byte; the widget shows the part before it,
  // "ab". The other two are UTF-8 and must arrive decoded.
  list.setItems({std::string("ab\0cd", 5), "Name\xEF\xBC\x9A", "\xC3\xA9t\xC3\xA9"});
  EXPECT_EQ(combo.itemText(0), "ab");
  EXPECT_EQ(combo.itemText(1), QString::fromUtf8("Name："));
  EXPECT_EQ(combo.itemText(2), QString::fromUtf8("été"));

  list.setItemIndex(2);
  // Renaming the selected item must not lose the selection, and the text shown has to follow.
  list.setItemText(2, "x");
  EXPECT_EQ(combo.currentIndex(), 2);
  EXPECT_EQ(combo.currentText(), "x");

  for (int outside : {-1, 3, 99}) {
    // Selecting a valid item first makes each round a real change. With three items, 3 is the
    // first index past the end, and such an index clears the selection like -1.
    list.setItemIndex(1);
    list.setItemIndex(outside);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.currentText(), "");
  }
  EXPECT_EQ(log, Log{});
}

TEST_F(InputViewsTest, TheWheelChangesOnlyTheListThatHasTheFocus) {
  auto& combo = widget<QComboBox>(list);
  list.setItemIndex(0);
  // The edit has the focus, so the wheel must neither change the list nor take the focus to it.
  wheelOver(combo, -120);
  EXPECT_EQ(log, Log{});
  EXPECT_EQ(list.itemIndex(), 0);
  EXPECT_EQ(form.focused(), &edit);

  list.setFocus();
  log.clear();
  wheelOver(combo, -120);
  // The wheel went from item 0 to 1 and this key goes on to 2, with one change logged for each.
  QTest::keyClick(&combo, Qt::Key_Down);
  EXPECT_EQ(log, (Log{"list.change", "list.change"}));
  EXPECT_EQ(list.itemIndex(), 2);
  EXPECT_EQ(combo.currentIndex(), 2);
}

TEST_F(InputViewsTest, SpinButtonsReportPressAndReleaseAndTheModelRepeats) {
  QWidget& w = widget(spin);
  // The widget is 21 high, so y = 3 lies in the upper half and y = 17 in the lower.
  const QPoint upper(8, 3), lower(8, 17);
  auto ups = [&] { return int(std::count(log.begin(), log.end(), "spin.up")); };

  QTest::mousePress(&w, Qt::LeftButton, {}, upper);
  // Stops 1 ms short of the first repeat, so that the next call pins it to exactly 400 ms; the
  // second repeat comes 100 ms later.
  time.pump.runFor(399);
  EXPECT_EQ(ups(), 0);
  time.pump.runFor(1);
  EXPECT_EQ(ups(), 1);
  time.pump.runFor(100);
  EXPECT_EQ(ups(), 2);
  QTest::mouseRelease(&w, Qt::LeftButton, {}, upper);
  // The release over the held half adds the third step, and the second that follows adds none.
  EXPECT_EQ(ups(), 3);
  time.pump.runFor(1000);
  EXPECT_EQ(ups(), 3);

  // Leaving the held half ends the hold: nothing more, not even on release.
  QTest::mousePress(&w, Qt::LeftButton, {}, upper);
  // The pointer crosses to the other half with the button still down. The release there counts for
  // neither half.
  QTest::mouseMove(&w, lower);
  QTest::mouseRelease(&w, Qt::LeftButton, {}, lower);
  time.pump.runFor(1000);
  EXPECT_EQ(ups(), 3);

  QTest::mouseClick(&w, Qt::LeftButton, {}, lower);
  EXPECT_EQ(log.back(), "spin.down");
  // The focused field kept the focus through all of it.
  EXPECT_EQ(std::count(log.begin(), log.end(), "edit.exit"), 0);
  EXPECT_EQ(QApplication::focusWidget(), &widget(edit));
}

}  // namespace
}  // namespace z9k
