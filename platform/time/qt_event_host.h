// The program's event host: runs the pump's notifications and timers from Qt's
// event loop, with one precise wake-up armed for the next due timer.
#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>

#include "platform/time/event_host.h"

namespace z9k {

class EventPump;

class QtEventHost final : public QObject, public EventHost {
 public:
  QtEventHost();  // needs a QCoreApplication
  ~QtEventHost() override;

  // From now on the top-level event loop runs the pump's posted notifications
  // and due timers as they come.
  void attach(EventPump& pump);

  void processHostEvents() override;
  void waitFor(std::uint32_t ms) override;
  void wake() override;
  void sleepMs(std::uint32_t ms) override;

 protected:
  bool event(QEvent* e) override;

 private:
  void rearm();

  EventPump* pump_ = nullptr;
  QTimer due_;
  QTimer wait_;
  std::atomic<bool> wakePending_{false};
};

}  // namespace z9k
