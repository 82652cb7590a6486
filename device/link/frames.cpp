/*
 * Assembles frames front to back; build is buildHeader plus the closing F7, so one-piece frames
 * and uploads share one layout.
 */
#include "device/link/frames.h"

namespace z9k::frames {

// Out-of-range values wrap: 256 goes out as 00, -1 as FF.
void append(Bytes& frame, std::initializer_list<int> values) {
  for (int v : values) frame.push_back(static_cast<std::uint8_t>(v & 0xFF));
}

Bytes buildHeader(int deviceId, Command cmd, std::initializer_list<int> payload) {
  Bytes f(std::begin(kHeader), std::end(kHeader));
  append(f, {deviceId, static_cast<int>(cmd)});
  append(f, payload);
  return f;
}

Bytes build(int deviceId, Command cmd, std::initializer_list<int> payload) {
  Bytes f = buildHeader(deviceId, cmd, payload);
  f.push_back(kEnd);
  return f;
}

// With n = 6, "abc" gives 61 62 63 00 00 00.
void appendPadded(Bytes& frame, const std::string& text, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    frame.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
  }
}

}  // namespace z9k::frames
