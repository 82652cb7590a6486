// Cuts the byte stream from the editor into frames, however it is chunked: a
// request is as long as its command says, anything else ends at F7.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/time/clock.h"
#include "sim/wire.h"

namespace z9k::sim {

struct ReceivedFrame {
  Tick startedAt;  // when its first byte came
  Tick at;         // when it was complete
  Bytes bytes;
};

class FrameReader {
 public:
  // Bytes before a frame start are dropped; a frame of unknown length that
  // grows past this is dropped too.
  static constexpr std::size_t kMaxUnknownLength = 1024;

  // The frames that these bytes, arriving at `now`, completed.
  std::vector<ReceivedFrame> feed(std::span<const std::uint8_t> bytes, Tick now);

 private:
  bool ownHeaderSoFar() const;

  Bytes current_;
  Tick startedAt_ = 0;
};

}  // namespace z9k::sim
