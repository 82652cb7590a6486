// SIGTERM, SIGINT and SIGHUP as a request to close the program: the handler
// only writes a byte to a pipe, and the event loop runs the action.
#pragma once

#include <signal.h>

#include <QSocketNotifier>
#include <array>
#include <functional>
#include <memory>

#include "platform/serial/unique_fd.h"

namespace z9k::qt {

class QuitOnSignal {
 public:
  // Needs a QCoreApplication. One at a time in the process. A signal the
  // process was started to ignore stays ignored, as nohup asks.
  QuitOnSignal();
  ~QuitOnSignal();
  QuitOnSignal(const QuitOnSignal&) = delete;
  QuitOnSignal& operator=(const QuitOnSignal&) = delete;

  // Runs on the main thread, from the event loop, once for the signals that
  // came since it last ran. Without an action signals wait in the pipe, so one
  // that comes before the event loop runs is not lost.
  void setAction(std::function<void()> action);

 private:
  static constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};

  void takeSignals();

  UniqueFd readEnd_;
  UniqueFd writeEnd_;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::function<void()> action_;
  std::array<struct sigaction, kSignals.size()> previous_{};
  std::array<bool, kSignals.size()> installed_{};
};

}  // namespace z9k::qt
