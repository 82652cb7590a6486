// Turns bytes sent on the serial line into timed chunks, as a receiver that
// collects what has arrived every few milliseconds would see them.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

#include "sim/wire.h"

namespace z9k::sim {

struct LineTiming {
  // 10 bits a byte at 9600 baud, 8N1.
  std::chrono::nanoseconds byteTime{1'041'667};
  // A receiver picks up what has arrived this often (at least 1).
  std::uint32_t chunkMs = 5;
};

struct Chunk {
  std::uint32_t atMs;  // from the origin of the times given to pace()
  Bytes bytes;
};

struct PacedBytes {
  std::vector<Chunk> chunks;
  std::chrono::nanoseconds end;  // when the last byte is off the line
};

// Bytes sent from `start`: every chunk holds the bytes complete by its time,
// rounded up to the millisecond. `whole` delivers them all in one chunk once
// the last is complete.
PacedBytes pace(std::span<const std::uint8_t> bytes, std::chrono::nanoseconds start,
                const LineTiming& line, bool whole = false);

}  // namespace z9k::sim
