/*
 * Owns the Qt objects that live as long as the program and lends them out by reference. Running a
 * form builds its view on the stack, points the dialogs and the signal action at that window, and
 * blocks in the event loop.
 */
#include "platform/qt/application.h"

#include <QApplication>

#include "platform/qt/form_view.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/quit_on_signal.h"
#include "platform/time/qt_event_host.h"

namespace z9k::qt {

struct Application::State {
  // Members are built in declaration order: QApplication before the other Qt objects, clock before
  // timers, timers and host before the pump that refers to them.
  State(int& argc, char** argv) : app(argc, argv) { host.attach(pump); }
  QApplication app;
  QuitOnSignal quitOnSignal;
  SteadyClock clock;
  TimerService timers{clock};
  QtEventHost host;
  EventPump pump{timers, host};
  QtDialogs dialogs;
};

Application::Application(int& argc, char** argv) : state_(std::make_unique<State>(argc, argv)) {}
Application::~Application() = default;

EventPump& Application::pump() {
  return state_->pump;
}
TimerService& Application::timers() {
  return state_->timers;
}
Dialogs& Application::dialogs() {
  return state_->dialogs;
}

int Application::run(Form& form, std::function<void(int)> onResize,
                     std::function<void()> onCloseRequest) {
  FormView view(form);
  view.window().onResize = std::move(onResize);
  view.window().onCloseRequest = std::move(onCloseRequest);
  state_->dialogs.setParent(&view.window());
  view.window().show();
  // A signal takes the close button's path, so the program ends as it would there.
  state_->quitOnSignal.setAction([&view] { view.window().close(); });
  const int code = state_->app.exec();
  // The action holds a reference to the local view, so it must go before run() returns.
  state_->quitOnSignal.setAction({});
  state_->dialogs.setParent(nullptr);
  return code;
}

void Application::quit() {
  QCoreApplication::exit(0);
}

}  // namespace z9k::qt
