/*
 * Collects bytes in current_ across calls and returns each frame once its last byte is in. Frames
 * that start with kHeader are cut by the length of their command, the others at kFrameEnd.
 */
#include "sim/frame_reader.h"

#include <algorithm>

namespace z9k::sim {

bool FrameReader::ownHeaderSoFar() const {
  std::size_t n = std::min(current_.size(), kHeader.size());
  return std::equal(current_.begin(), current_.begin() + static_cast<std::ptrdiff_t>(n),
                    kHeader.begin());
}

std::vector<ReceivedFrame> FrameReader::feed(std::span<const std::uint8_t> bytes, Tick now) {
  std::vector<ReceivedFrame> done;
  auto finish = [&] {
    done.push_back({startedAt_, now, std::move(current_)});
    // An empty current_ is what marks the gap between frames, so it must not be left in its
    // moved-from state.
    current_.clear();
  };
  for (std::uint8_t b : bytes) {
    if (current_.empty()) {
      if (b == kFrameStart) {
        current_.push_back(b);
        startedAt_ = now;
      }
      continue;
    }
    current_.push_back(b);
    bool own = ownHeaderSoFar();
    // The device id (byte 5) may be F0 or F7; so may any byte of a known request.
    if (own && current_.size() <= 6) continue;
    if (own) {
      // A command without a known length falls through to the end-byte rule below.
      if (auto length = requestLength(current_[6])) {
        if (current_.size() == *length) finish();
        continue;
      }
    }
    if (b == kFrameEnd) {
      finish();
    } else if (b == kFrameStart) {
      // A new start byte inside such a frame drops the unfinished one and begins again from here.
      current_.assign(1, b);
      startedAt_ = now;
    } else if (current_.size() > kMaxUnknownLength) {
      current_.clear();
    }
  }
  return done;
}

}  // namespace z9k::sim
