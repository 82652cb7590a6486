// The frames on the wire between the editor and the processor: header, device
// id, command, payload bytes (each the low 8 bits of its value), F7.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "device/settings_model.h"

namespace z9k::frames {

enum class Command : std::uint8_t {
  MeterPoll = 0x00,
  ProgramRequest = 0x01,
  ProgramReply = 0x02,
  PresetNamesRequest = 0x03,
  PresetNamesReply = 0x04,
  ProgramWrite = 0x05,
  Gain = 0x06,
  EqBand = 0x07,
  Delay = 0x08,
  Crossover = 0x09,
  Limiter = 0x0A,
  Route = 0x0B,
  PresetSave = 0x0C,
  PresetDumpRequest = 0x0E,
  PresetRecall = 0x15,
  Lock = 0x16,
  Unlock = 0x17,
  BandEnable = 0x18,
  PasswordChange = 0x19,
  PresetWrite = 0x7F,
  Identity = 0xA0,
};

inline constexpr std::uint8_t kHeader[5] = {0xF0, 0x00, 0x01, 0x2A, 0x03};
inline constexpr std::uint8_t kEnd = 0xF7;
// The header as the receive buffer holds it.
inline constexpr const char* kHeaderHex = "F000012A03";

// A whole frame: header, the low byte of deviceId, the command, the low byte of
// each payload value, F7.
Bytes build(int deviceId, Command cmd, std::initializer_list<int> payload = {});
// The first write of an upload: the same without F7.
Bytes buildHeader(int deviceId, Command cmd, std::initializer_list<int> payload = {});

// Appends the low byte of each value.
void append(Bytes& frame, std::initializer_list<int> values);

// A text's bytes, cut or padded with zero bytes to exactly n.
void appendPadded(Bytes& frame, const std::string& text, std::size_t n);

}  // namespace z9k::frames
