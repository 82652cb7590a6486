/*
 * Turns values already split into wire bytes, or the settings themselves, into complete frames.
 * Messages with a short fixed payload go through frames::build, which adds the closing F7. Those
 * with padded text or loops start from buildHeader and must append F7 themselves as the last byte.
 * An upload is split: its header function leaves the frame open and imageWrite closes it. These
 * functions only return bytes and change no state.
 */
#include "device/link/message_builders.h"

namespace z9k::messages {

using frames::Command;

namespace {

constexpr std::size_t kNameBytes = 20;
constexpr std::size_t kPasswordBytes = 6;
// A mask byte on the line holds six channel or band bits; a received mask may
// carry more, which as 0x80 and up would be no data byte.
constexpr int kMaskBits = 0x3F;

// Keeps bits 0 to 5, so 0xC5 goes out as 0x05.
int maskByte(int mask) {
  return mask & kMaskBits;
}

// All three password messages share this layout and differ only in the command. The length is
// fixed at 16 bytes: 7 of header, id and command, 6 of password, 2 zeros and F7. A password "abc"
// is sent as 61 62 63 00 00 00.
Bytes passwordMessage(int deviceId, Command cmd, std::string_view password) {
  Bytes f = frames::buildHeader(deviceId, cmd);
  frames::appendPadded(f, std::string(password), kPasswordBytes);
  frames::append(f, {0, 0, frames::kEnd});
  return f;
}

}  // namespace

Bytes request(int deviceId, Command cmd) {
  return frames::build(deviceId, cmd);
}

Bytes gainMessage(int deviceId, int channel, int high, int low) {
  return frames::build(deviceId, Command::Gain, {channel, high, low});
}

Bytes delayMessage(int deviceId, int channel, int high, int mid, int low) {
  return frames::build(deviceId, Command::Delay, {channel, high, mid, low});
}

Bytes limiterMessage(int deviceId, int channel, int threshold, int aux, int attack, int release) {
  return frames::build(deviceId, Command::Limiter, {channel, threshold, aux, attack, release});
}

Bytes eqBandMessage(int deviceId, int band, int freqHigh, int oddFlag, int qIndex, int gainHigh,
                    int gainLow, int type) {
  return frames::build(deviceId, Command::EqBand,
                       {band, freqHigh, oddFlag, qIndex, gainHigh, gainLow, type});
}

Bytes crossoverMessage(int deviceId, int crossover, int freqHigh, int oddFlag, int type) {
  return frames::build(deviceId, Command::Crossover, {crossover, freqHigh, oddFlag, type});
}

// A negative entry means no source is chosen. Sending it as it stands would put its low byte on
// the wire, 0xFF for -1, so the received value goes instead: with -1 chosen and 5 received, 5 is
// sent. k indexes both arrays unchecked.
int routeSourceToSend(const DeviceSettings& s, int k) {
  const int source = s.routeSource[std::size_t(k)];
  return source >= 0 ? source : s.receivedRouteSource[std::size_t(k)];
}

// One frame carries the routing, polarity and mute of all outputs, so a change to any of them
// resends the rest from the current settings.
Bytes routeMessage(int deviceId, const DeviceSettings& s) {
  Bytes f = frames::buildHeader(deviceId, Command::Route);
  for (int k = 0; k < kOutputs; ++k) frames::append(f, {routeSourceToSend(s, k)});
  // Zeros where the image has its reserved bytes, whatever the program held there.
  frames::append(f, {0, 0, 0, 0, maskByte(s.polarityMask[0]), maskByte(s.polarityMask[1]),
                     maskByte(s.muteMask[0]), maskByte(s.muteMask[1]), frames::kEnd});
  return f;
}

Bytes bandEnableMessage(int deviceId, const DeviceSettings& s) {
  Bytes f = frames::buildHeader(deviceId, Command::BandEnable);
  for (int mask : s.bandEnableMask) frames::append(f, {maskByte(mask)});
  f.push_back(frames::kEnd);
  return f;
}

// The 20-byte limit counts bytes, not characters, and the slot goes out as given, so the frame is
// 29 bytes whatever the name's length.
Bytes presetSaveMessage(int deviceId, int slot, std::string_view name) {
  Bytes f = frames::buildHeader(deviceId, Command::PresetSave, {slot});
  frames::appendPadded(f, std::string(name), kNameBytes);
  f.push_back(frames::kEnd);
  return f;
}

Bytes presetDumpRequestMessage(int deviceId, int slot) {
  return frames::build(deviceId, Command::PresetDumpRequest, {slot});
}

Bytes presetRecallMessage(int deviceId, int slot, int muteAll) {
  return frames::build(deviceId, Command::PresetRecall, {slot, muteAll});
}

Bytes lockMessage(int deviceId, std::string_view password) {
  return passwordMessage(deviceId, Command::Lock, password);
}

Bytes unlockMessage(int deviceId, std::string_view password) {
  return passwordMessage(deviceId, Command::Unlock, password);
}

Bytes passwordChangeMessage(int deviceId, std::string_view password) {
  return passwordMessage(deviceId, Command::PasswordChange, password);
}

Bytes programWriteHeader(int deviceId) {
  return frames::buildHeader(deviceId, Command::ProgramWrite);
}

Bytes presetWriteHeader(int deviceId, int slot) {
  return frames::buildHeader(deviceId, Command::PresetWrite, {slot});
}

// Copies the image unmasked and adds no header, so it means something only straight after
// programWriteHeader or presetWriteHeader. Its F7 ends the frame they opened.
Bytes imageWrite(std::span<const std::uint8_t> image) {
  Bytes f(image.begin(), image.end());
  f.push_back(frames::kEnd);
  return f;
}

}  // namespace z9k::messages
