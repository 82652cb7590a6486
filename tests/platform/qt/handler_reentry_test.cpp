/*
 * Clicks real widgets whose handlers spin the message loop, once by a pause and once by a modal
 * box, and then change the active page under the clicked button. Clicks, timer ticks and focus
 * events go into one log, so the tests check their order as well as the outcome. Both finish by
 * comparing the widgets with the model.
 */
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include "platform/qt/qt_dialogs.h"
#include "platform/time/event_pump.h"
#include "platform/time/timer.h"
#include "testing/qt_on_virtual_time.h"
#include "tests/platform/qt/mirror_check.h"
#include "tests/platform/qt/view_fixture.h"

namespace z9k {
namespace {

using test::Log;

struct HandlerReentryTest : test::ViewTest {
  test::QtOnVirtualTime host{time.host};
  EventPump pump{time.timers, host};
  Timer ticker{time.timers, "ticker", 40};
  PageControl& pages = form.add<PageControl>("pages", {0, 0, 400, 300});
  TabSheet& first = form.add<TabSheet>("first", pages);
  TabSheet& second = form.add<TabSheet>("second", pages);
  Button& button = form.add<Button>("button", first, {10, 10, 80, 22});
  Button& other = form.add<Button>("other", first, {10, 40, 80, 22});
  Edit& edit = form.add<Edit>("edit", first, {100, 10, 80, 21});

  void SetUp() override {
    ticker.onTimer = [this] { log.push_back("tick"); };
    other.onClick = logs("click");
    for (Control* c : {static_cast<Control*>(&button), static_cast<Control*>(&edit)}) {
      watchFocus(*c);
    }
    show();
    edit.setFocus();
    // Keeps the focus events of the set-up out of the expected logs; edit holds the focus here,
    // which is why both logs begin with edit.exit.
    log.clear();
  }
};

TEST_F(HandlerReentryTest, AClickWhoseHandlerPausesAndHidesItsPage) {
  button.onClick = [this](Control*) {
    log.push_back("button.click");
    // A second click arrives while the first one's handler pauses.
    QTimer::singleShot(0, [this] { QTest::mouseClick(&widget(other), Qt::LeftButton); });
    // A period of 40 fits twice into the pause of 100, at 40 and 80, so two ticks are expected.
    ticker.start();
    pump.pauseWithMessages(100);
    ticker.stop();
    pages.setActivePage(second);
    button.setVisible(false);
  };
  QTest::mouseClick(&widget(button), Qt::LeftButton);
  EXPECT_EQ(log, (Log{"edit.exit", "button.enter", "button.click", "button.exit", "other.click",
                      "tick", "tick"}));
  EXPECT_EQ(pages.activePage(), &second);
  test::expectWidgetsShowTheModel(form, *view);
}

TEST_F(HandlerReentryTest, AMessageBoxFromAClickIsNoFocusMove) {
  qt::QtDialogs dialogs(&view->window());
  button.onClick = [&](Control*) {
    // Queued before the box opens, because showMessage does not return until the box is closed;
    // the shot runs in the box's own loop.
    QTimer::singleShot(0, [this] {
      log.push_back("box");
      QApplication::activeModalWidget()->close();
    });
    dialogs.showMessage("Disconnect.");
    pages.setActivePage(second);
  };
  QTest::mouseClick(&widget(button), Qt::LeftButton);
  // No button.exit comes before box: the single exit belongs to the page change after the box has
  // closed.
  EXPECT_EQ(log, (Log{"edit.exit", "button.enter", "box", "button.exit"}));
  test::expectWidgetsShowTheModel(form, *view);
}

}  // namespace
}  // namespace z9k
