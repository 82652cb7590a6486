/*
 * Checks that Qt's keyboard focus follows the form's own focus and does not lead it. Moves start
 * from setFocus, a mouse press or Tab; the model runs the old control's exit and the new one's
 * enter, and Qt's focus ends on the matching widget. Focus events that Qt raises by itself, as on
 * deactivation or a popup, leave the model and the log alone. When the focused control is hidden
 * or disabled, Qt's focus is parked on the window.
 */
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

#include "tests/platform/qt/view_fixture.h"

namespace z9k {
namespace {

using test::Log;

struct FocusViewTest : test::ViewTest {
  Panel& panel = form.add<Panel>("panel", {0, 0, 300, 100});
  Edit& firstField = form.add<Edit>("firstField", panel, {10, 10, 80, 21});
  Edit& secondField = form.add<Edit>("secondField", panel, {10, 40, 80, 21});
  Edit& outsideField = form.add<Edit>("outsideField", {10, 120, 80, 21});
  Button& button = form.add<Button>("button", {100, 120, 80, 22});
  ComboBox& list = form.add<ComboBox>("list", {200, 120, 80, 22});

  void SetUp() override {
    list.setItems({"1", "2", "3"});
    // Each control on the form reports its enter and exit, so a stray move to one of them shows in
    // the log.
    for (Control* c : form.controls()) watchFocus(*c);
    button.onClick = logs("click");
    secondField.onClick = logs("click");
    show();
    firstField.setFocus();
    // Focusing firstField ran its enter; the tests start from an empty log.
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
    QApplication::sendEvent(&widget(firstField), &out);
    QFocusEvent in(QEvent::FocusIn, reason);
    QApplication::sendEvent(&widget(secondField), &in);
    EXPECT_EQ(log, Log{});
    EXPECT_EQ(form.focused(), &firstField);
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
  EXPECT_EQ(qtFocus(), &widget(firstField));

  list.setFocus();
  log.clear();
  auto& combo = widget<QComboBox>(list);
  combo.showPopup();
  // Events are handled here so that focus changes queued by opening or closing the list arrive
  // before the log is read.
  QApplication::processEvents();
  combo.hidePopup();
  QApplication::processEvents();
  EXPECT_EQ(log, Log{});
  EXPECT_EQ(form.focused(), &list);
}

TEST_F(FocusViewTest, QtsFocusFollowsSetFocusFromCode) {
  // firstField has the focus already and comes last, so each call is a real move.
  for (Control* c : std::initializer_list<Control*>{&secondField, &button, &list, &firstField}) {
    SCOPED_TRACE(c->name());
    ASSERT_TRUE(c->setFocus());
    EXPECT_EQ(qtFocus(), &widget(*c));
  }
}

// Calling set with true hides or disables, and with false undoes it.
struct Masking {
  const char* what;
  std::function<void(FocusViewTest&, bool)> set;
};

TEST_F(FocusViewTest, HidingOrDisablingTheFocusedControlOrItsParentParksTheFocus) {
  const Masking cases[] = {
      {"panel hidden", [](FocusViewTest& t, bool on) { t.panel.setVisible(!on); }},
      {"panel disabled", [](FocusViewTest& t, bool on) { t.panel.setEnabled(!on); }},
      {"edit hidden", [](FocusViewTest& t, bool on) { t.firstField.setVisible(!on); }},
      {"edit disabled", [](FocusViewTest& t, bool on) { t.firstField.setEnabled(!on); }},
  };
  for (const Masking& m : cases) {
    SCOPED_TRACE(m.what);
    firstField.setFocus();
    log.clear();
    m.set(*this, true);
    // Qt alone would pass the focus on to the next widget, running its enter.
    EXPECT_EQ(log, Log{"firstField.exit"});
    // The model focuses nothing, and the window holds Qt's focus so that no neighbour gets an
    // enter.
    EXPECT_EQ(form.focused(), nullptr);
    EXPECT_EQ(qtFocus(), &view->window());
    // Undone so that firstField can take the focus again in the next round.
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
    firstField.setFocus();
    log.clear();
    firstField.onExit = [&](Control*) {
      // This handler replaces the one from watchFocus, so it has to log the exit itself.
      log.push_back("firstField.exit");
      m.set(*this, true);
    };
    // Qt would pass its focus on from the hidden field, which is no user's Tab.
    EXPECT_TRUE(button.setFocus());
    EXPECT_EQ(log, (Log{"firstField.exit", "button.enter"}));
    EXPECT_EQ(qtFocus(), &widget(button));
    // The lambda refers to this round's m, so it is replaced before the round ends.
    firstField.onExit = logs("exit");
    m.set(*this, false);
  }
}

TEST_F(FocusViewTest, APressMovesTheFocusBeforeTheControlActs) {
  QTest::mouseClick(&widget(button), Qt::LeftButton);
  EXPECT_EQ(log, (Log{"firstField.exit", "button.enter", "button.click"}));
  EXPECT_EQ(qtFocus(), &widget(button));
  log.clear();
  QTest::mouseClick(&widget(secondField), Qt::LeftButton);
  EXPECT_EQ(log, (Log{"button.exit", "secondField.enter", "secondField.click"}));
  EXPECT_EQ(qtFocus(), &widget(secondField));
}

TEST_F(FocusViewTest, AnExitThatTakesTheFocusBackKeepsQtsFocusThere) {
  // The nested setFocus runs while the press is moving the focus to secondField, and the handler's
  // choice wins.
  firstField.onExit = [this](Control*) { firstField.setFocus(); };
  QTest::mouseClick(&widget(secondField), Qt::LeftButton);
  EXPECT_EQ(form.focused(), &firstField);
  EXPECT_EQ(qtFocus(), &widget(firstField));
}

TEST_F(FocusViewTest, AFieldOutOfFocusShowsNoSelectionButKeepsIt) {
  auto& line = widget<QLineEdit>(firstField);
  firstField.setText("12.5 dB");
  firstField.setSelection(1, 3);
  // Three characters from position 1 of 12.5 dB.
  EXPECT_EQ(line.selectedText(), "2.5");
  QTest::keyClick(&line, Qt::Key_Tab);
  ASSERT_EQ(form.focused(), &secondField);
  EXPECT_FALSE(line.hasSelectedText());
  EXPECT_EQ(firstField.selectedText(), "2.5");
  // The new range waits in the model and reaches the widget with the focus, when it reads 12.
  firstField.setSelection(0, 2);  // from code while out of focus
  EXPECT_FALSE(line.hasSelectedText());
  firstField.setFocus();
  EXPECT_EQ(line.selectedText(), "12");
}

TEST_F(FocusViewTest, TabAndShiftTabFollowTheModelsOrder) {
  std::vector<std::string> order;
  // Five presses go once round the five controls that take the focus; the panel is passed over.
  for (int i = 0; i < 5; ++i) {
    QTest::keyClick(qtFocus(), Qt::Key_Tab);
    order.push_back(form.focused()->name());
    EXPECT_EQ(qtFocus(), &widget(*form.focused()));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"secondField", "outsideField", "button", "list",
                                             "firstField"}));
  // From firstField, Shift+Tab wraps back to the last control.
  QTest::keyClick(qtFocus(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(form.focused(), &list);
}

}  // namespace
}  // namespace z9k
