// The program's one copy of the processor's current program, with the link,
// transfer and display state that several pages share.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "device/codec/delay.h"
#include "device/one_based.h"
#include "platform/canvas/point.h"

namespace z9k {

inline constexpr int kChannels = 12;  // In A..D, then Out 1..8
inline constexpr int kOutputs = 8;
inline constexpr int kBands = 72;       // channel * 6 + band
inline constexpr int kCrossovers = 16;  // 2 (n - 1) high-pass, 2 (n - 1) + 1 low-pass
inline constexpr int kPresets = 30;
inline constexpr int kPendingSlots = 200;

using Bytes = std::vector<std::uint8_t>;

// What a program image carries, plus the device, preset and lock state.
struct DeviceSettings {
  OneBased<int, kChannels> ChannelGainCode;
  std::array<bool, kChannels> channelMuted{};
  std::array<int, 2> MuteMask{};
  std::array<bool, kChannels> polarityInverted{};  // 0..7 Out 1..8, 8..11 In A..D
  std::array<int, 2> PolarityMask{};
  OneBased<int, kChannels> DelaySamples;
  codec::DelayUnit DelayUnit = codec::DelayUnit::kMilliseconds;
  std::array<int, kChannels> LimiterThreshold{};
  std::array<int, kChannels> limiterOpaqueByte{};  // uninterpreted; sent back as it came
  std::array<int, kChannels> LimiterAttack{};
  std::array<int, kChannels> LimiterRelease{};
  std::array<int, kOutputs> RouteSource{};
  // The route bytes as the last program or file gave them: what the processor
  // holds for an output whose list shows no selection.
  std::array<int, kOutputs> ReceivedRouteSource{};
  std::array<int, 4> RouteReservedBytes{};

  std::array<int, kBands> EqFreqCode{};
  std::array<int, kBands> EqQIndex{};
  std::array<int, kBands> EqGainCode{};
  std::array<int, kBands> EqBandType{};
  std::array<int, kBands> EqFreqHigh{};
  std::array<int, kBands> EqFreqOddFlag{};
  std::array<int, kBands> EqGainHigh{};
  std::array<int, kBands> EqGainLow{};
  std::array<int, kChannels> BandEnableMask{};
  std::array<int, kCrossovers> CrossoverFreqCode{};
  std::array<int, kCrossovers> CrossoverType{};

  int DeviceId = 0;
  int DeviceLocked = 0;
  int PresetNumber = 0;
  std::array<std::string, kPresets> PresetName{};  // raw bytes, zero bytes kept
  bool MuteAllOnRecall = false;
  std::string ProgramName;  // raw bytes, zero bytes kept
  std::array<int, 6> DevicePassword{};
};

// The serial link's state; the port's own handles live with the port.
struct LinkState {
  bool PortOpen = false;
  std::string portPath;                // device path of the port to open; empty when none
  std::vector<std::string> portPaths;  // device path of each port list item
  std::string ReceiveHexBuffer;        // upper-case hex pairs, oldest first
  Bytes TransmitFrame;
  OneBased<bool, kPendingSlots> PendingSend;
  int SendingSlot = 0;
  // A transfer owns the line: pollRestart starts neither the poll nor the scan.
  bool PollingHeld = false;
  std::string DeviceIdentity;  // raw bytes
  std::string DeviceVersion;   // raw bytes
};

// The System page's transfers in progress.
struct TransferState {
  bool RecallPending = false;
  bool SaveToPcPending = false;
  bool SaveAllPending = false;
  int DumpCount = 0;
  int DumpRequestIndex = 0;
  int PresetUploadIndex = 0;
  std::string LoadedImageHex;
  std::string AllGroupsText;
  int ProgressTicks = 0;
  int PresetProgressTicks = 0;
  int CopyProgressTicks = 0;
};

// Display state that several pages share (the bitmaps live with the pages).
struct DisplayState {
  std::string EditTextSnapshot;
  bool SnapshotArmed = false;
  bool Dragging = false;
  int CurrentBand = 0;
  int CurrentCrossover = 0;
  int SelectedFader = 0;  // 1..12, 0 = none
  int PreviousFader = 0;
  OneBased<Point, kChannels> FaderKnobs;
  OneBased<Point, kChannels> DelayKnobs;
  std::array<Point, kBands> BandHandles{};
  int GraphWidth = 0;
  int GraphHeight = 0;
  int GraphLeftMargin = 0;
  int GraphRightMargin = 0;
};

struct Model {
  DeviceSettings settings;
  LinkState link;
  TransferState transfer;
  DisplayState display;

  // Every variable back to 0, false or empty, then the values the start-up
  // sets, in the start-up's order.
  void setStartValues();
};

}  // namespace z9k
