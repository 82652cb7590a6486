/*
 * Puts the whole model, link and transfer state included, back to its defaults before writing the
 * start values.
 */
#include "device/settings_model.h"

namespace z9k {

namespace {
constexpr std::array<int, 6> kStartFreqCode = {11, 44, 68, 91, 123, 147};
}  // namespace

void Model::setStartValues() {
  *this = Model{};
  DeviceSettings& s = settings;
  s.bandEnableMask.fill(63);

  s.muteAllOnRecall = false;
  s.deviceLocked = 0;
  s.delayUnit = codec::DelayUnit::Milliseconds;
  s.deviceId = 0;
  link.sendingSlot = 1;

  for (int i = 0; i < kCrossovers; ++i) {
    s.crossoverFreqCode[i] = i % 2 == 0 ? 10 : 255;
    s.crossoverType[i] = 0;
  }
  for (int b = 0; b < kBands; ++b) {
    s.eqBandType[b] = 0;
    s.eqQIndex[b] = 4;
    s.eqGainCode[b] = 8192;
  }
  // The six codes repeat for every channel: band 8 takes entry 2, which is 68.
  for (int b = 0; b < kBands; ++b) s.eqFreqCode[b] = kStartFreqCode[b % 6];
}

}  // namespace z9k
