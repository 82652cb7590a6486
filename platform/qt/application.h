// The program's Qt side: the application object, the steady clock with its
// event-loop host, the dialogs, and the window of a finished form.
#pragma once

#include <functional>
#include <memory>

#include "platform/controls/form.h"
#include "platform/dialogs/dialogs.h"
#include "platform/time/event_pump.h"

namespace z9k::qt {

class Application {
 public:
  Application(int& argc, char** argv);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  EventPump& pump();
  TimerService& timers();
  Dialogs& dialogs();

  // Shows the form's window (build it once the form is complete) and runs the
  // event loop until quit(). The window reports size changes with its outer
  // width and hands its close button to onCloseRequest; SIGTERM, SIGINT and
  // SIGHUP close the window in the same way.
  int run(Form& form, std::function<void(int outerWidth)> onResize,
          std::function<void()> onCloseRequest);

  // Leaves every event loop; run() returns once the handlers on the stack have
  // unwound.
  void quit();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace z9k::qt
