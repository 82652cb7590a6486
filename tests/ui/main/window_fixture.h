// The main window on the virtual clock with scripted dialogs and a fixed port
// listing, created as the program creates it.
#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>

#include "testing/scripted_dialogs.h"
#include "testing/time_fixture.h"
#include "ui/main/main_window.h"

namespace z9k::test {

// Text on the canvas needs a QGuiApplication for its fonts.
class GuiEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "ui-tests";
    static char* argv[] = {name};
    app_ = std::make_unique<QGuiApplication>(argc, argv);
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QGuiApplication> app_;
};

inline std::vector<PortEntry> threePorts() {
  return {{"ttyACM0", "/dev/ttyACM0"}, {"ttyUSB0", "/dev/ttyUSB0"}, {"ttyUSB9", "/dev/ttyUSB9"}};
}

struct WindowFixture : ::testing::Test {
  VirtualTime vt;
  ScriptedDialogs dialogs{&vt.pump};
  std::vector<PortEntry> ports = threePorts();
  std::unique_ptr<MainWindow> window;

  void SetUp() override { create(); }
  void create() {
    window = std::make_unique<MainWindow>(
        vt.pump, dialogs, [this] { return std::optional<std::vector<PortEntry>>(ports); });
    window->prepareFirstShow();
    window->resized(MainWindow::kClientWidth + MainWindow::kFrameWidth);
  }
  ShellControls& shell() { return window->shell(); }
};

}  // namespace z9k::test
