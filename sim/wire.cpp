/*
 * Checks the frames a processor can receive and builds those it sends. A request passes only when
 * the length table lists its command with exactly the frame's size. The reply builders lay out a
 * payload and hand it to frame(), which adds header, id, command and F7, while foreignFrame()
 * fills a zeroed buffer from a table of its own. No state is kept between calls.
 */
#include "sim/wire.h"

#include <algorithm>
#include <stdexcept>

namespace z9k::sim {
namespace {

struct RequestKind {
  std::uint8_t command;
  std::size_t length;
};

// Framing takes 8 bytes: five of header, id, command and F7. A gain request of 11 thus carries 3
// payload bytes. In the uploads 661 is the 660-byte image plus F7, and a preset write has one byte
// more ahead of the image.
constexpr RequestKind kRequests[] = {
    {cmd::kIdentity, 8},
    {cmd::kMeterPoll, 8},
    {cmd::kProgramRequest, 8},
    {cmd::kNamesRequest, 8},
    {cmd::kProgramWrite, 7 + 661},
    {cmd::kGain, 11},
    {cmd::kEqBand, 15},
    {cmd::kDelay, 12},
    {cmd::kCrossover, 12},
    {cmd::kLimiter, 13},
    {cmd::kRoute, 24},
    {cmd::kStore, 29},
    {cmd::kDumpRequest, 9},
    {cmd::kRecall, 10},
    {cmd::kLock, 16},
    {cmd::kUnlock, 16},
    {cmd::kBandEnable, 20},
    {cmd::kPasswordChange, 16},
    {cmd::kPresetWrite, 8 + 661},
};

struct ForeignHead {
  std::array<std::uint8_t, 6> bytes4to9;
  std::size_t length;
};

constexpr ForeignHead kForeign[kForeignKinds] = {
    {{0x52, 0x00, 0x2B, 0x00, 0x00, 0x14}, 32}, {{0x52, 0x00, 0x21, 0x00, 0x00, 0x08}, 20},
    {{0x52, 0x00, 0x2B, 0x00, 0x00, 0x08}, 20}, {{0x51, 0x00, 0x21, 0x00, 0x00, 0x00}, 12},
    {{0x51, 0x00, 0x00, 0x00, 0x00, 0x00}, 12},
};

// Longer text is cut at width with no terminator, so a 9-character model fills its field
// completely.
void appendText(Bytes& out, std::string_view text, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i)
    out.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
}

Bytes zeros(std::size_t n) {
  return Bytes(n, 0);
}

}  // namespace

std::optional<std::size_t> requestLength(std::uint8_t command) {
  for (const RequestKind& k : kRequests)
    if (k.command == command) return k.length;
  return std::nullopt;
}

bool isWellFormedRequest(std::span<const std::uint8_t> f) {
  // The size test must come first: it keeps the header compare, back() and f[6], the command,
  // within bounds. An unknown command gives nullopt, which equals no size.
  return f.size() >= 8 && std::equal(kHeader.begin(), kHeader.end(), f.begin()) &&
         f.back() == kFrameEnd && requestLength(f[6]) == f.size();
}

Bytes frame(std::uint8_t id, std::uint8_t command, std::span<const std::uint8_t> payload) {
  Bytes out(kHeader.begin(), kHeader.end());
  out.push_back(id);
  out.push_back(command);
  out.insert(out.end(), payload.begin(), payload.end());
  out.push_back(kFrameEnd);
  return out;
}

Bytes identityReply(std::uint8_t id, std::string_view model, std::string_view version) {
  Bytes payload;
  appendText(payload, model, 9);
  appendText(payload, version, 15);
  return frame(id, cmd::kIdentity, payload);
}

Bytes meterReply(std::uint8_t id, const MeterLevels& levels) {
  Bytes payload(levels.begin(), levels.end());
  payload.resize(20, 0);  // bytes 19..26 are not read
  return frame(id, cmd::kMeterPoll, payload);
}

Bytes programReply(std::uint8_t id, const ProgramImage& image) {
  return frame(id, cmd::kProgramReply, image);
}

Bytes namesReply(std::uint8_t id, std::span<const ProgramImage, kStoredPrograms> stored) {
  Bytes payload;
  // Names carry no slot number, so position alone tells the slot: 30 names of 20 bytes, 608 bytes
  // once framed.
  std::size_t at = offsetOf(Field::Name);
  for (const ProgramImage& image : stored)
    payload.insert(payload.end(), image.begin() + at, image.begin() + at + 20);
  return frame(id, cmd::kNamesReply, payload);
}

Bytes presetDumpReply(std::uint8_t id, std::uint8_t slot, const ProgramImage& image) {
  Bytes payload{slot};
  payload.insert(payload.end(), image.begin(), image.end());
  return frame(id, cmd::kPresetWrite, payload);
}

Bytes lockReply(std::uint8_t id) {
  return frame(id, cmd::kLock, zeros(8));
}

Bytes unlockReply(std::uint8_t id, std::uint8_t result) {
  const std::uint8_t payload[] = {result};
  return frame(id, cmd::kUnlock, payload);
}

Bytes passwordChangeReply(std::uint8_t id) {
  return frame(id, cmd::kPasswordChange, zeros(8));
}

Bytes foreignFrame(int kind) {
  if (kind < 0 || kind >= kForeignKinds) throw std::out_of_range("foreign frame kind");
  const ForeignHead& head = kForeign[kind];
  Bytes out(head.length, 0);
  // Only the first four header bytes are shared; the fifth is 0x51 or 0x52 instead of 0x03, so a
  // full header compare rejects these frames.
  std::copy(kHeader.begin(), kHeader.begin() + 4, out.begin());
  std::copy(head.bytes4to9.begin(), head.bytes4to9.end(), out.begin() + 4);
  out.back() = kFrameEnd;
  return out;
}

}  // namespace z9k::sim
