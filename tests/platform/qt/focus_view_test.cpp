#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

#include "tests/platform/qt/view_fixture.h"

namespace z9k {
namespace {

using test::Log;

struct FocusViewTest : test::ViewTest {
  Panel& panel = form.add<Panel>("Panel1", {0, 0, 300, 100});
  Edit& e1 = form.add<Edit>("RzEdit1", panel, {10, 10, 80, 21});
  Edit& e2 = form.add<Edit>("RzEdit2", panel, {10, 40, 80, 21});
  Edit& e3 = form.add<Edit>("RzEdit3", {10, 120, 80, 21});
  Button& button = form.add<Button>("RzButton1", {100, 120, 80, 22});
  ComboBox& list = form.add<ComboBox>("RzComboBox1", {200, 120, 80, 22});

  void SetUp() override {
    list.setItems({"1", "2", "3"});
    for (Control* c : form.controls()) watchFocus(*c);
    button.onClick = logs("click");
    e2.onClick = logs("click");
    show();
    e1.setFocus();
    log.clear();
  }
  QWidget* qtFocus() { return QApplication::focusWidget(); }
};

TEST_F(FocusViewTest, QtsOwnFocusEventsMoveNoModelFocus) {
  // Deactivation and popups are no focus moves; and whatever the reason, Qt's
  // focus follows the model, never the other way round.
  const Qt::FocusReason reasons[] = {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason,
                                     Qt::MouseFocusReason, Qt::TabFocusReason,
                                     Qt::OtherFocusReason};
  for (Qt::FocusReason reason : reasons) {
    SCOPED_TRACE(reason);
    QFocusEvent out(QEvent::FocusOut, reason);
    QApplication::sendEvent(&widget(e1), &out);
    QFocusEvent in(QEvent::FocusIn, reason);
    QApplication::sendEvent(&widget(e2), &in);
    EXPECT_EQ(log, Log{});
    EXPECT_EQ(form.focused(), &e1);
  }
}

TEST_F(FocusViewTest, DeactivationAndAListsPopupRunNoExitOrEnter) {
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  view->window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view->window()));
  EXPECT_EQ(log, Log{});
  EXPECT_EQ(qtFocus(), &widget(e1));

  list.setFocus();
  log.clear();
  auto& combo = widget<QComboBox>(list);
  combo.showPopup();
  QApplication::processEvents();
  combo.hidePopup();
  QApplication::processEvents();
  EXPECT_EQ(log, Log{});
  EXPECT_EQ(form.focused(), &list);
}

TEST_F(FocusViewTest, QtsFocusFollowsSetFocusFromCode) {
  for (Control* c : std::initializer_list<Control*>{&e2, &button, &list, &e1}) {
    SCOPED_TRACE(c->name());
    ASSERT_TRUE(c->setFocus());
    EXPECT_EQ(qtFocus(), &widget(*c));
  }
}

struct Masking {
  const char* what;
  std::function<void(FocusViewTest&, bool)> set;
};

TEST_F(FocusViewTest, HidingOrDisablingTheFocusedControlOrItsParentParksTheFocus) {
  const Masking cases[] = {
      {"panel hidden", [](FocusViewTest& t, bool on) { t.panel.setVisible(!on); }},
      {"panel disabled", [](FocusViewTest& t, bool on) { t.panel.setEnabled(!on); }},
      {"edit hidden", [](FocusViewTest& t, bool on) { t.e1.setVisible(!on); }},
      {"edit disabled", [](FocusViewTest& t, bool on) { t.e1.setEnabled(!on); }},
  };
  for (const Masking& m : cases) {
    SCOPED_TRACE(m.what);
    e1.setFocus();
    log.clear();
    m.set(*this, true);
    // Qt alone would pass the focus on to the next widget, running its enter.
    EXPECT_EQ(log, Log{"RzEdit1.exit"});
    EXPECT_EQ(form.focused(), nullptr);
    EXPECT_EQ(qtFocus(), &view->window());
    m.set(*this, false);
  }
}

TEST_F(FocusViewTest, AnExitThatHidesOrDisablesItsOwnPanelLetsTheMoveFinish) {
  const Masking cases[] = {
      {"hides", [](FocusViewTest& t, bool on) { t.panel.setVisible(!on); }},
      {"disables", [](FocusViewTest& t, bool on) { t.panel.setEnabled(!on); }},
  };
  for (const Masking& m : cases) {
    SCOPED_TRACE(m.what);
    e1.setFocus();
    log.clear();
    e1.onExit = [&](Control*) {
      log.push_back("RzEdit1.exit");
      m.set(*this, true);
    };
    // Qt would pass its focus on from the hidden field, which is no user's Tab.
    EXPECT_TRUE(button.setFocus());
    EXPECT_EQ(log, (Log{"RzEdit1.exit", "RzButton1.enter"}));
    EXPECT_EQ(qtFocus(), &widget(button));
    e1.onExit = logs("exit");
    m.set(*this, false);
  }
}

TEST_F(FocusViewTest, APressMovesTheFocusBeforeTheControlActs) {
  QTest::mouseClick(&widget(button), Qt::LeftButton);
  EXPECT_EQ(log, (Log{"RzEdit1.exit", "RzButton1.enter", "RzButton1.click"}));
  EXPECT_EQ(qtFocus(), &widget(button));
  log.clear();
  QTest::mouseClick(&widget(e2), Qt::LeftButton);
  EXPECT_EQ(log, (Log{"RzButton1.exit", "RzEdit2.enter", "RzEdit2.click"}));
  EXPECT_EQ(qtFocus(), &widget(e2));
}

TEST_F(FocusViewTest, AnExitThatTakesTheFocusBackKeepsQtsFocusThere) {
  e1.onExit = [this](Control*) { e1.setFocus(); };
  QTest::mouseClick(&widget(e2), Qt::LeftButton);
  EXPECT_EQ(form.focused(), &e1);
  EXPECT_EQ(qtFocus(), &widget(e1));
}

TEST_F(FocusViewTest, AFieldOutOfFocusShowsNoSelectionButKeepsIt) {
  auto& line = widget<QLineEdit>(e1);
  e1.setText("12.5 dB");
  e1.setSelection(1, 3);
  EXPECT_EQ(line.selectedText(), "2.5");
  QTest::keyClick(&line, Qt::Key_Tab);
  ASSERT_EQ(form.focused(), &e2);
  EXPECT_FALSE(line.hasSelectedText());
  EXPECT_EQ(e1.selectedText(), "2.5");
  e1.setSelection(0, 2);  // from code while out of focus
  EXPECT_FALSE(line.hasSelectedText());
  e1.setFocus();
  EXPECT_EQ(line.selectedText(), "12");
}

TEST_F(FocusViewTest, TabAndShiftTabFollowTheModelsOrder) {
  button.setTabOrder(0);  // before the panel, unlike the widgets' creation order
  std::vector<std::string> order;
  for (int i = 0; i < 5; ++i) {
    QTest::keyClick(qtFocus(), Qt::Key_Tab);
    order.push_back(form.focused()->name());
    EXPECT_EQ(qtFocus(), &widget(*form.focused()));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"RzEdit2", "RzEdit3", "RzComboBox1", "RzButton1",
                                             "RzEdit1"}));
  QTest::keyClick(qtFocus(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(form.focused(), &button);
}

}  // namespace
}  // namespace z9k
