// The processor's side of the wire protocol: command bytes, the length of every
// request it can receive, and the frames it sends back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "sim/program_image.h"

namespace z9k::sim {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::uint8_t kFrameStart = 0xF0;
inline constexpr std::uint8_t kFrameEnd = 0xF7;
inline constexpr std::array<std::uint8_t, 5> kHeader{0xF0, 0x00, 0x01, 0x2A, 0x03};

namespace cmd {
inline constexpr std::uint8_t kMeterPoll = 0x00;
inline constexpr std::uint8_t kProgramRequest = 0x01;
inline constexpr std::uint8_t kProgramReply = 0x02;
inline constexpr std::uint8_t kNamesRequest = 0x03;
inline constexpr std::uint8_t kNamesReply = 0x04;
inline constexpr std::uint8_t kProgramWrite = 0x05;
inline constexpr std::uint8_t kGain = 0x06;
inline constexpr std::uint8_t kEqBand = 0x07;
inline constexpr std::uint8_t kDelay = 0x08;
inline constexpr std::uint8_t kCrossover = 0x09;
inline constexpr std::uint8_t kLimiter = 0x0A;
inline constexpr std::uint8_t kRoute = 0x0B;
inline constexpr std::uint8_t kStore = 0x0C;
inline constexpr std::uint8_t kDumpRequest = 0x0E;
inline constexpr std::uint8_t kRecall = 0x15;
inline constexpr std::uint8_t kLock = 0x16;
inline constexpr std::uint8_t kUnlock = 0x17;
inline constexpr std::uint8_t kBandEnable = 0x18;
inline constexpr std::uint8_t kPasswordChange = 0x19;
inline constexpr std::uint8_t kPresetWrite = 0x7F;  // also the stored-program dump reply
inline constexpr std::uint8_t kIdentity = 0xA0;
}  // namespace cmd

// Whole length, F7 included, of a frame the editor sends with this command; the
// two uploads count their header and image together. nullopt: not a request.
std::optional<std::size_t> requestLength(std::uint8_t command);

// Own header, a request's command, its exact length and F7 last.
bool isWellFormedRequest(std::span<const std::uint8_t> frame);

// F0 00 01 2A 03, id, command, payload, F7.
Bytes frame(std::uint8_t id, std::uint8_t command, std::span<const std::uint8_t> payload = {});

// Level bytes In A..D, then Out 1..8.
using MeterLevels = std::array<std::uint8_t, 12>;

// The model is cut or zero-filled to 9 bytes, the version to 15.
Bytes identityReply(std::uint8_t id, std::string_view model, std::string_view version);
Bytes meterReply(std::uint8_t id, const MeterLevels& levels);
Bytes programReply(std::uint8_t id, const ProgramImage& image);
Bytes namesReply(std::uint8_t id, std::span<const ProgramImage, kStoredPrograms> stored);
Bytes presetDumpReply(std::uint8_t id, std::uint8_t slot, const ProgramImage& image);
Bytes lockReply(std::uint8_t id);
Bytes unlockReply(std::uint8_t id, std::uint8_t result);  // 0 accepted, 1 refused
Bytes passwordChangeReply(std::uint8_t id);

// The five frames of other device families that share the line, told apart by
// bytes 4..9: 52002B000014 (32 bytes), 520021000008, 52002B000008 (20 bytes),
// 510021000000, 510000000000 (12 bytes).
inline constexpr int kForeignKinds = 5;
Bytes foreignFrame(int kind);

}  // namespace z9k::sim
