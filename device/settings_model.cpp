#include "device/settings_model.h"

namespace z9k {

namespace {
constexpr std::array<int, 6> kStartFreqCode = {11, 44, 68, 91, 123, 147};
constexpr std::array<int, 6> kStartHandleX = {122, 227, 304, 380, 485, 560};
}  // namespace

void Model::setStartValues() {
  *this = Model{};
  DeviceSettings& s = settings;
  s.BandEnableMask.fill(63);

  s.MuteAllOnRecall = false;
  s.DeviceLocked = 0;
  display.SelectedFader = 0;
  display.PreviousFader = 0;
  display.SnapshotArmed = true;
  s.DelayUnit = codec::DelayUnit::kMilliseconds;
  s.DeviceId = 0;
  link.SendingSlot = 1;

  for (int i = 0; i < kCrossovers; ++i) {
    s.CrossoverFreqCode[i] = i % 2 == 0 ? 10 : 255;
    s.CrossoverType[i] = 0;
  }
  for (int b = 0; b < kBands; ++b) {
    s.EqBandType[b] = 0;
    s.EqQIndex[b] = 4;
    s.EqGainCode[b] = 8192;
  }
  for (int b = 0; b < kBands; ++b) s.EqFreqCode[b] = kStartFreqCode[b % 6];
  for (int b = 0; b < kBands; ++b) display.BandHandles[b] = {kStartHandleX[b % 6], 109};
  display.DelayKnobs.fill({4, 8});
  display.FaderKnobs.fill({24, 16});
  display.GraphWidth = 948;
  display.GraphHeight = 315;
}

}  // namespace z9k
