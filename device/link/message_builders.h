// Every frame the editor sends, byte for byte: the requests, the queued
// parameter messages, the System page's messages and the two upload writes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "device/link/frames.h"
#include "device/settings_model.h"

namespace z9k::messages {

// The eight-byte requests: identity, meter poll, program, preset names.
Bytes request(int deviceId, frames::Command cmd);

Bytes gainMessage(int deviceId, int channel, int high, int low);
Bytes delayMessage(int deviceId, int channel, int high, int mid, int low);
Bytes limiterMessage(int deviceId, int channel, int threshold, int aux, int attack, int release);
Bytes eqBandMessage(int deviceId, int band, int freqHigh, int oddFlag, int qIndex, int gainHigh,
                    int gainLow, int type);
Bytes crossoverMessage(int deviceId, int crossover, int freqHigh, int oddFlag, int type);
// The source of output k (0..7) a route frame carries: its list's position,
// or while the list shows none, the byte the processor holds.
int routeSourceToSend(const DeviceSettings& s, int k);
// Eight sources, four zeros, then both polarity and both mute masks. A mask
// byte carries its six channel or band bits (0..5) and never bits 6 and 7.
Bytes routeMessage(int deviceId, const DeviceSettings& s);
// The twelve band-enable masks, by channel.
Bytes bandEnableMessage(int deviceId, const DeviceSettings& s);

// The name's bytes, cut or zero-filled to 20.
Bytes presetSaveMessage(int deviceId, int slot, std::string_view name);
Bytes presetDumpRequestMessage(int deviceId, int slot);
Bytes presetRecallMessage(int deviceId, int slot, int muteAll);
// Six password characters, then two zero bytes.
Bytes lockMessage(int deviceId, std::string_view password);
Bytes unlockMessage(int deviceId, std::string_view password);
Bytes passwordChangeMessage(int deviceId, std::string_view password);

// The first write of each upload, without F7; the second is imageWrite.
Bytes programWriteHeader(int deviceId);
Bytes presetWriteHeader(int deviceId, int slot);
Bytes imageWrite(std::span<const std::uint8_t> image);

}  // namespace z9k::messages
