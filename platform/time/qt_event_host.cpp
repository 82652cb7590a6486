/*
 * Drives the pump from Qt by two routes. A post from any thread becomes one queued wake event,
 * whose handling runs the posted notifications; due_ is armed for the earliest timer and re-armed
 * after each firing or schedule change. Both do nothing until attach() has set the pump.
 */
#include "platform/time/qt_event_host.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <thread>

#include "platform/time/event_pump.h"

namespace z9k {

namespace {
const QEvent::Type kWakeEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
}

QtEventHost::QtEventHost() {
  // The default coarse timers may shift a firing by 5 %.
  due_.setTimerType(Qt::PreciseTimer);
  due_.setSingleShot(true);
  wait_.setTimerType(Qt::PreciseTimer);
  wait_.setSingleShot(true);
  connect(&due_, &QTimer::timeout, this, [this] {
    if (pump_) pump_->timers().runDue();
    rearm();
  });
}

QtEventHost::~QtEventHost() {
  // The callback captures this host, so it must not outlive it.
  if (pump_) pump_->timers().onScheduleChanged = nullptr;
}

void QtEventHost::attach(EventPump& pump) {
  pump_ = &pump;
  pump.timers().onScheduleChanged = [this] { rearm(); };
  rearm();
}

void QtEventHost::rearm() {
  if (!pump_) return;
  auto due = pump_->timers().nextDue();
  if (!due) {
    due_.stop();
    return;
  }
  std::uint64_t now = pump_->timers().elapsed();
  std::uint64_t wait = *due > now ? *due - now : 0;
  // The cap of a day fits an int. A timer 30 days off gets an early wake-up that finds nothing due
  // and re-arms.
  due_.start(static_cast<int>(std::min<std::uint64_t>(wait, 24u * 3600 * 1000)));
}

bool QtEventHost::event(QEvent* e) {
  if (e->type() != kWakeEvent) return QObject::event(e);
  // Cleared before the notifications run, so a post made meanwhile queues a new event.
  wakePending_ = false;
  if (pump_) pump_->runPosted();
  return true;
}

void QtEventHost::processHostEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtEventHost::waitFor(std::uint32_t ms) {
  // Blocks in the event dispatcher until the deadline or any event: no spin.
  wait_.start(static_cast<int>(std::min<std::uint32_t>(ms, 24u * 3600 * 1000)));
  if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
    dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  wait_.stop();
}

void QtEventHost::wake() {
  if (wakePending_.exchange(true)) return;
  QCoreApplication::postEvent(this, new QEvent(kWakeEvent));
}

void QtEventHost::sleepMs(std::uint32_t ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace z9k
