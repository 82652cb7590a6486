/*
 * Checks what Model::setStartValues writes into the settings and the link state, and which indexes
 * a OneBased array accepts.
 */
#include "device/settings_model.h"

#include <gtest/gtest.h>

namespace z9k {
namespace {

TEST(SettingsModel, StartValues) {
  Model m;
  m.settings.channelGainCode[3] = 8000;  // leftovers that the reset must clear
  m.link.pendingSend[200] = true;
  m.setStartValues();
  const DeviceSettings& s = m.settings;

  // 63 has the low six bits set, one for each of a channel's six bands. This array counts channels
  // from 0, while channelGainCode and delaySamples below count from 1.
  for (int ch = 0; ch < kChannels; ++ch) EXPECT_EQ(s.bandEnableMask[ch], 63);
  EXPECT_EQ(s.delayUnit, codec::DelayUnit::Milliseconds);
  EXPECT_EQ(m.link.sendingSlot, 1);
  EXPECT_EQ(s.crossoverFreqCode[0], 10);
  EXPECT_EQ(s.crossoverFreqCode[1], 255);
  EXPECT_EQ(s.crossoverFreqCode[14], 10);
  EXPECT_EQ(s.crossoverFreqCode[15], 255);

  // The six codes repeat for every channel: band 8 is 8 % 6 = 2 and so gets 68.
  const int freq[6] = {11, 44, 68, 91, 123, 147};
  for (int b = 0; b < kBands; ++b) {
    EXPECT_EQ(s.eqFreqCode[b], freq[b % 6]) << b;
    EXPECT_EQ(s.eqQIndex[b], 4);
    EXPECT_EQ(s.eqGainCode[b], 8192);
    EXPECT_EQ(s.eqBandType[b], 0);
  }
  for (int ch = 1; ch <= kChannels; ++ch) {
    EXPECT_EQ(s.channelGainCode[ch], 0);  // no gain until a program arrives
    EXPECT_EQ(s.delaySamples[ch], 0);
  }
  EXPECT_FALSE(m.link.pendingSend[200]);
}

TEST(OneBased, HoldsElementOneToNAndRefusesTheRest) {
  OneBased<int, 12> a;
  a[1] = 10;   // In A
  a[12] = 20;  // Out 8
  // begin() points at element 1, not at an unused element 0, so iteration covers exactly 1 to 12.
  EXPECT_EQ(*a.begin(), 10);
  EXPECT_EQ(*(a.end() - 1), 20);
  EXPECT_THROW(a[0], std::out_of_range);
  EXPECT_THROW(a[13], std::out_of_range);
}

}  // namespace
}  // namespace z9k
