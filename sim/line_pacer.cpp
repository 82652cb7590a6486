/*
 * Works out when bytes sent at a fixed rate are complete and groups them by the receiver's polling
 * step, in order.
 */
#include "sim/line_pacer.h"

#include <algorithm>

namespace z9k::sim {
namespace {

std::uint32_t ceilMs(std::chrono::nanoseconds t) {
  return static_cast<std::uint32_t>((t.count() + 999'999) / 1'000'000);
}

}  // namespace

PacedBytes pace(std::span<const std::uint8_t> bytes, std::chrono::nanoseconds start,
                const LineTiming& line, bool whole) {
  using std::chrono::nanoseconds;
  const auto n = static_cast<std::int64_t>(bytes.size());
  const nanoseconds end = start + line.byteTime * n;
  PacedBytes out{{}, end};
  if (n == 0) return out;
  // A byte time of zero must leave here, since the loop below divides by it.
  if (whole || line.byteTime.count() <= 0) {
    out.chunks.push_back({ceilMs(end), Bytes(bytes.begin(), bytes.end())});
    return out;
  }
  const nanoseconds step = std::chrono::milliseconds(std::max<std::uint32_t>(line.chunkMs, 1));
  std::int64_t sent = 0;
  // Ten bytes from 0 at the default timing give 4 bytes at 5 ms, 5 at 10 ms and the last at 11 ms,
  // where `end` caps the step.
  for (nanoseconds t = start + step; sent < n; t += step) {
    nanoseconds upTo = std::min(t, end);
    std::int64_t complete = std::min<std::int64_t>((upTo - start) / line.byteTime, n);
    if (complete == sent) continue;
    out.chunks.push_back({ceilMs(upTo), Bytes(bytes.begin() + sent, bytes.begin() + complete)});
    sent = complete;
  }
  return out;
}

}  // namespace z9k::sim
