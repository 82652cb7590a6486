// The hand-shake between the reader thread and the main thread: at most one
// notification is outstanding, and a close releases a reader waiting on it.
#pragma once

#include <condition_variable>
#include <mutex>

namespace z9k {

class Handshake {
 public:
  // Done and not released, as at open.
  void reset();
  // Reader: blocks until the main thread is done or the handshake is released;
  // false once released.
  bool waitDone();
  // Reader: a notification is about to be posted.
  void take();
  // Main thread: finished with the last notification.
  void signal();
  // Close: wakes the reader for good.
  void release();

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool done_ = true;
  bool released_ = false;
};

}  // namespace z9k
