// The program's one copy of the processor's current program, with the state of
// the link and of the System page's transfers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "device/codec/delay.h"
#include "device/one_based.h"

namespace z9k {

inline constexpr int kChannels = 12;  // In A..D, then Out 1..8
inline constexpr int kOutputs = 8;
inline constexpr int kBands = 72;       // channel * 6 + band
inline constexpr int kCrossovers = 16;  // 2 (n - 1) high-pass, 2 (n - 1) + 1 low-pass
inline constexpr int kPresets = 30;
inline constexpr int kPendingSlots = 200;
// The route source of an output that takes no input.
inline constexpr int kRouteOff = 7;

using Bytes = std::vector<std::uint8_t>;

// What a program image carries, plus the device, preset and lock state.
struct DeviceSettings {
  OneBased<int, kChannels> channelGainCode;
  std::array<bool, kChannels> channelMuted{};
  std::array<int, 2> muteMask{};
  std::array<bool, kChannels> polarityInverted{};  // 0..7 Out 1..8, 8..11 In A..D
  std::array<int, 2> polarityMask{};
  OneBased<int, kChannels> delaySamples;
  codec::DelayUnit delayUnit = codec::DelayUnit::Milliseconds;
  std::array<int, kChannels> limiterThreshold{};
  std::array<int, kChannels> limiterOpaqueByte{};  // uninterpreted; sent back as it came
  std::array<int, kChannels> limiterAttack{};
  std::array<int, kChannels> limiterRelease{};
  std::array<int, kOutputs> routeSource{};  // the route list's position, -1 for none
  // The route bytes as the last program or file gave them: what the processor
  // holds for an output whose list shows no selection.
  std::array<int, kOutputs> receivedRouteSource{};
  std::array<int, 4> routeReservedBytes{};

  std::array<int, kBands> eqFreqCode{};
  std::array<int, kBands> eqQIndex{};
  std::array<int, kBands> eqGainCode{};
  std::array<int, kBands> eqBandType{};
  std::array<int, kBands> eqFreqHigh{};
  std::array<int, kBands> eqFreqOddFlag{};
  std::array<int, kBands> eqGainHigh{};
  std::array<int, kBands> eqGainLow{};
  std::array<int, kChannels> bandEnableMask{};
  std::array<int, kCrossovers> crossoverFreqCode{};
  std::array<int, kCrossovers> crossoverType{};

  int deviceId = 0;
  int deviceLocked = 0;
  int presetNumber = 0;
  std::array<std::string, kPresets> presetName{};  // raw bytes, zero bytes kept
  bool muteAllOnRecall = false;
  std::string programName;  // raw bytes, zero bytes kept
  std::array<int, 6> devicePassword{};
};

// The serial link's state; the port's own handles live with the port.
struct LinkState {
  bool portOpen = false;
  std::string portPath;                // device path of the port to open; empty when none
  std::vector<std::string> portPaths;  // device path of each port list item
  std::string receiveHexBuffer;        // upper-case hex pairs, oldest first
  Bytes transmitFrame;
  OneBased<bool, kPendingSlots> pendingSend;
  int sendingSlot = 0;
  // A transfer owns the line: pollRestart starts neither the poll nor the scan.
  bool lineTaken = false;
  std::string deviceIdentity;  // raw bytes
  std::string deviceVersion;   // raw bytes
};

// The System page's transfers in progress.
struct TransferState {
  bool recallPending = false;
  bool saveToPcPending = false;
  bool saveAllPending = false;
  int dumpCount = 0;
  int dumpRequestIndex = 0;
  int presetUploadIndex = 0;
  std::string loadedImageHex;
  // The image write of an upload whose header is out; empty otherwise.
  Bytes owedImageWrite;
  std::string allGroupsText;
  int progressTicks = 0;
  int presetProgressTicks = 0;
  int copyProgressTicks = 0;
};

struct Model {
  DeviceSettings settings;
  LinkState link;
  TransferState transfer;

  // Every variable back to 0, false or empty, then the values the start-up
  // sets, in the start-up's order.
  void setStartValues();
};

}  // namespace z9k
