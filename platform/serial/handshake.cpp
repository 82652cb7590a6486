/*
 * Keeps two flags under one mutex; release outranks done, so a reader that finds both set stops.
 */
#include "platform/serial/handshake.h"

namespace z9k {

void Handshake::reset() {
  std::lock_guard lock(mutex_);
  done_ = true;
  released_ = false;
}

bool Handshake::waitDone() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return done_ || released_; });
  return !released_;
}

void Handshake::take() {
  std::lock_guard lock(mutex_);
  done_ = false;
}

void Handshake::signal() {
  {
    std::lock_guard lock(mutex_);
    done_ = true;
  }
  // Notified after the lock is dropped, so the woken reader need not wait for it.
  changed_.notify_all();
}

void Handshake::release() {
  {
    std::lock_guard lock(mutex_);
    released_ = true;
  }
  changed_.notify_all();
}

}  // namespace z9k
