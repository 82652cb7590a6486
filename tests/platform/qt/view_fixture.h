// A form on a virtual clock with its Qt views in an active offscreen window,
// and an event log the tests bind handlers to.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/controls.h"
#include "platform/qt/form_view.h"
#include "testing/time_fixture.h"

namespace z9k::test {

using Log = std::vector<std::string>;

struct ViewTest : ::testing::Test {
  int argc = 1;
  char name[8] = "qt-test";
  char* argv[1] = {name};
  QApplication app{argc, argv};
  VirtualTime time;
  Form form{time.timers};
  std::unique_ptr<qt::FormView> view;
  Log log;

  // A handler that logs "<sender>.<event>".
  Handler logs(const std::string& event) {
    return [this, event](Control* sender) {
      log.push_back((sender ? sender->name() : std::string("-")) + "." + event);
    };
  }
  void watchFocus(Control& c) {
    c.onEnter = logs("enter");
    c.onExit = logs("exit");
  }

  // Builds the views of the form as it stands and shows the window, active.
  void show() {
    view = std::make_unique<qt::FormView>(form);
    QWidget& w = view->window();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  }

  QWidget& widget(const Control& c) {
    QWidget* w = view->widgetOf(c);
    if (!w) throw std::logic_error("no widget for " + c.name());
    return *w;
  }
  template <class W>
  W& widget(const Control& c) {
    return dynamic_cast<W&>(widget(c));
  }
};

}  // namespace z9k::test
