#include "testing/virtual_host.h"

#include <algorithm>
#include <utility>

namespace z9k {

// Tests may also move the clock by hand; arrivals keep counting from there.
void VirtualHost::sync() {
  now_ += static_cast<Tick>(clock_.now() - last_);
  last_ = clock_.now();
}

void VirtualHost::schedule(std::uint32_t delayMs, std::function<void()> action) {
  sync();
  scheduled_.emplace(std::make_pair(now_ + delayMs, seq_++), std::move(action));
}

void VirtualHost::queueInput(std::function<void()> action) {
  input_.push_back(std::move(action));
}

void VirtualHost::processHostEvents() {
  auto batch = std::move(input_);
  input_.clear();
  for (auto& action : batch) action();
}

void VirtualHost::runArrivalsUpTo(std::uint64_t t) {
  while (!scheduled_.empty() && scheduled_.begin()->first.first <= t) {
    auto node = scheduled_.extract(scheduled_.begin());
    std::uint64_t at = node.key().first;
    moveTo(at);
    node.mapped()();
  }
  moveTo(t);
}

void VirtualHost::moveTo(std::uint64_t t) {
  sync();
  if (t <= now_) return;
  clock_.advance(static_cast<std::uint32_t>(t - now_));
  sync();
}

void VirtualHost::waitFor(std::uint32_t ms) {
  sync();
  // Stop at the first arrival: it may have posted something to handle.
  std::uint64_t end = now_ + ms;
  if (!scheduled_.empty()) end = std::min(end, scheduled_.begin()->first.first);
  runArrivalsUpTo(end);
}

void VirtualHost::sleepMs(std::uint32_t ms) {
  sync();
  runArrivalsUpTo(now_ + ms);
}

}  // namespace z9k
