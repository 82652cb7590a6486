#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QWheelEvent>

#include "tests/platform/qt/view_fixture.h"

namespace z9k {
namespace {

using test::Log;

struct InputViewsTest : test::ViewTest {
  Edit& edit = form.add<Edit>("RzEdit1", {10, 10, 80, 21});
  CheckBox& box = form.add<CheckBox>("RzCheckBox1", {10, 40, 80, 17});
  ComboBox& list = form.add<ComboBox>("RzComboBox1", {10, 70, 92, 22});
  GroupBox& units = form.add<GroupBox>("RzGroupBox14", {120, 10, 120, 100});
  RadioButton& r1 = form.add<RadioButton>("RzRadioButton1", units, {8, 16, 100, 17});
  RadioButton& r2 = form.add<RadioButton>("RzRadioButton2", units, {8, 40, 100, 17});
  RadioButton& r3 = form.add<RadioButton>("RzRadioButton3", units, {8, 64, 100, 17});
  SpinButtons& spin = form.add<SpinButtons>("RzSpinButtons1", {100, 10, 16, 21});

  void SetUp() override {
    list.setItems({"a", "b", "c"});
    r1.setChecked(true);
    for (Control* c : form.controls()) watchFocus(*c);
    box.onClick = logs("click");
    list.onChange = logs("change");
    for (RadioButton* r : {&r1, &r2, &r3}) r->onClick = logs("click");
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
    QWheelEvent e(at, w.mapToGlobal(at), {}, {0, dy}, Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &e);
  }
};

TEST_F(InputViewsTest, ChangesFromCodeRunNoHandlerButACheckBoxsClick) {
  PageControl& pc = form.add<PageControl>("RzPageControl1", {300, 10, 200, 100});
  form.add<TabSheet>("TabSheet1", pc);
  TabSheet& second = form.add<TabSheet>("TabSheet2", pc);
  pc.onChange = logs("change");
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
  pc.setActivePage(second);
  EXPECT_EQ(log, (Log{"RzCheckBox1.click", "RzPageControl1.change"}));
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
  auto shown = [&] {
    std::vector<bool> s;
    for (RadioButton* r : {&r1, &r2, &r3}) s.push_back(widget<QRadioButton>(*r).isChecked());
    return s;
  };
  QTest::mouseClick(&widget(r2), Qt::LeftButton);
  EXPECT_EQ(log, (Log{"RzEdit1.exit", "RzRadioButton2.enter", "RzRadioButton2.click"}));
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));

  log.clear();
  QTest::mouseClick(&widget(r2), Qt::LeftButton);
  EXPECT_EQ(log, Log{});
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));

  QTest::keyClick(&widget(r2), Qt::Key_Down);
  EXPECT_EQ(log, (Log{"RzRadioButton2.exit", "RzRadioButton3.enter", "RzRadioButton3.click"}));
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(QApplication::focusWidget(), &widget(r3));

  r3.setChecked(false);  // from code the group may be left with none checked
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(InputViewsTest, AListShowsTheModelsItemsAndSelection) {
  auto& combo = widget<QComboBox>(list);
  list.setItems({std::string("ab\0cd", 5), "Name\xEF\xBC\x9A", "\xC3\xA9t\xC3\xA9"});
  EXPECT_EQ(combo.itemText(0), "ab");
  EXPECT_EQ(combo.itemText(1), QString::fromUtf8("Name："));
  EXPECT_EQ(combo.itemText(2), QString::fromUtf8("été"));

  list.setItemIndex(2);
  list.setItemText(2, "x");
  EXPECT_EQ(combo.currentIndex(), 2);
  EXPECT_EQ(combo.currentText(), "x");

  for (int outside : {-1, 3, 99}) {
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
  wheelOver(combo, -120);
  EXPECT_EQ(log, Log{});
  EXPECT_EQ(list.itemIndex(), 0);
  EXPECT_EQ(form.focused(), &edit);

  list.setFocus();
  log.clear();
  wheelOver(combo, -120);
  QTest::keyClick(&combo, Qt::Key_Down);
  EXPECT_EQ(log, (Log{"RzComboBox1.change", "RzComboBox1.change"}));
  EXPECT_EQ(list.itemIndex(), 2);
  EXPECT_EQ(combo.currentIndex(), 2);
}

TEST_F(InputViewsTest, SpinButtonsReportPressAndReleaseAndTheModelRepeats) {
  QWidget& w = widget(spin);
  const QPoint upper(8, 3), lower(8, 17);
  auto ups = [&] { return int(std::count(log.begin(), log.end(), "RzSpinButtons1.up")); };

  QTest::mousePress(&w, Qt::LeftButton, {}, upper);
  time.pump.runFor(399);
  EXPECT_EQ(ups(), 0);
  time.pump.runFor(1);
  EXPECT_EQ(ups(), 1);
  time.pump.runFor(100);
  EXPECT_EQ(ups(), 2);
  QTest::mouseRelease(&w, Qt::LeftButton, {}, upper);
  EXPECT_EQ(ups(), 3);
  time.pump.runFor(1000);
  EXPECT_EQ(ups(), 3);

  // Leaving the held half ends the hold: nothing more, not even on release.
  QTest::mousePress(&w, Qt::LeftButton, {}, upper);
  QTest::mouseMove(&w, lower);
  QTest::mouseRelease(&w, Qt::LeftButton, {}, lower);
  time.pump.runFor(1000);
  EXPECT_EQ(ups(), 3);

  QTest::mouseClick(&w, Qt::LeftButton, {}, lower);
  EXPECT_EQ(log.back(), "RzSpinButtons1.down");
  // The focused field kept the focus through all of it.
  EXPECT_EQ(std::count(log.begin(), log.end(), "RzEdit1.exit"), 0);
  EXPECT_EQ(QApplication::focusWidget(), &widget(edit));
}

}  // namespace
}  // namespace z9k
