#include "ui/system/copy_wait.h"

namespace z9k {

namespace {
// Both limits count ticks of 400 ms.
constexpr int kFirstCheck = 6;  // 2.4 s
constexpr int kLastTick = 20;   // 8 s
constexpr int kProgressStep = 5;
}  // namespace

CopyWait::CopyWait(SystemServices& s) : s_(s) {
  s.timers.copyProgress.onTimer = [this] { copyProgressFired(); };
}

bool CopyWait::begin() {
  if (!s_.serial.linkUp()) return false;
  s_.connection.transferBegan(Connection::Transfer::Copy);
  s_.model.transfer.copyProgressTicks = 0;
  s_.window.waitStarted(true);
  s_.timers.copyProgress.start();
  return true;
}

void CopyWait::copyProgressFired() {
  int& ticks = s_.model.transfer.copyProgressTicks;
  ++ticks;
  s_.waitProgress.setPercent(kProgressStep * ticks);
  // Every slot counts, not only the copy's: the panel waits for the queue,
  // though not for a frame that only a pick will send.
  if (ticks < kFirstCheck || (ticks < kLastTick && s_.queue.anyFrameToSend())) return;
  end();
}

void CopyWait::end() {
  s_.connection.transferEnded(Connection::Transfer::Copy);
  s_.timers.copyProgress.stop();
  s_.window.waitEnded(true);
}

}  // namespace z9k
