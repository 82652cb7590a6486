#include "ui/main/control_refresh.h"

#include <algorithm>
#include <string>

#include "device/codec/mask_bits.h"
#include "device/codec/number_text.h"
#include "device/codec/tables.h"
#include "ui/filters/code_texts.h"
#include "ui/main/channel_pages.h"
#include "ui/main/main_window.h"

namespace z9k {

namespace {

// One channel's bit in the polarity and mute masks, in the order they are visited.
struct MaskBit {
  int mask;
  int bit;
  int polarityElement;  // of polarityInverted
  int channel;
};

constexpr MaskBit kMaskBits[kChannels] = {
    {0, 5, 8, 0},  {0, 4, 9, 1},  {0, 3, 0, 4}, {0, 2, 1, 5}, {0, 1, 2, 6},  {0, 0, 3, 7},
    {1, 5, 10, 2}, {1, 4, 11, 3}, {1, 3, 4, 8}, {1, 2, 5, 9}, {1, 1, 6, 10}, {1, 0, 7, 11},
};

bool maskBitSet(int mask, int bit) {
  return codec::getMaskBit(mask, std::uint8_t(8 - bit), 8) != 0;
}

constexpr int kThresholdFirstCode = 44;

// A code past either end of the table shows the nearest end; the exit handler
// clamps the number anyway.
std::string gainNumberText(int code) {
  const int entry = std::clamp(code - codec::kGainCodeFirst, 0, codec::kGainTableSize - 1);
  return codec::formatDecimals(codec::kGainTable[std::size_t(entry)], 1);
}

void refreshPolarityAndMute(MainWindow& w) {
  DeviceSettings& s = w.model().settings;
  const SourcePictures& p = w.pictures();
  MutePolarity& buttons = w.pages().mutePolarity;
  for (const MaskBit& m : kMaskBits) {
    const bool on = maskBitSet(s.polarityMask[std::size_t(m.mask)], m.bit);
    s.polarityInverted[std::size_t(m.polarityElement)] = on;
    buttons.channelPolarityButton(m.channel).setGlyph(on ? p.polarityInvertedGlyph
                                                         : p.polarityNormalGlyph);
  }
  for (const MaskBit& m : kMaskBits) {
    const bool on = maskBitSet(s.muteMask[std::size_t(m.mask)], m.bit);
    s.channelMuted[std::size_t(m.channel)] = on;
    buttons.muteButton(m.channel).setGlyph(on ? p.muteOnGlyph : p.muteOffGlyph);
  }
}

void refreshGainsAndDelays(MainWindow& w) {
  const DeviceSettings& s = w.model().settings;
  ChannelPages& pages = w.pages();
  // The model keeps gains and delays by channel number 1..12.
  for (int ch = 0; ch < kChannels; ++ch) {
    pages.fields.forcedApply(pages.gainField(ch),
                             gainNumberText(s.channelGainCode[std::size_t(ch + 1)]),
                             kProgramMarker);
  }
  for (int ch = 0; ch < kChannels; ++ch) {
    // The number alone: the exit handler reads it in the current unit.
    const std::string text = delayText(s.delaySamples[std::size_t(ch + 1)], s.delayUnit);
    pages.fields.forcedApply(pages.delayField(ch), codec::dropLastChars(text, 3), kProgramMarker);
  }
}

void refreshLimiters(MainWindow& w) {
  const DeviceSettings& s = w.model().settings;
  LimitersPage& page = w.pages().limiters;
  for (int o = 0; o < kOutputs; ++o) {
    const std::size_t ch = std::size_t(4 + o);  // Out 1 is channel 4
    const LimiterControls& limiter = page.limiter(o);
    limiter.threshold.setItemIndex(s.limiterThreshold[ch] - kThresholdFirstCode);
    limiter.attack.setItemIndex(s.limiterAttack[ch]);
    limiter.release.setItemIndex(s.limiterRelease[ch]);
  }
}

// A box whose state changes runs its click handler, which writes the same bit
// back and redraws the channel from codes that are not joined yet.
void refreshBypassBoxes(MainWindow& w) {
  const DeviceSettings& s = w.model().settings;
  EqBands& bands = w.pages().filters.bands;
  for (int b = 0; b < kBands; ++b) {
    const int mask = s.bandEnableMask[std::size_t(b / 6)];
    bands.eqBandAt(b).bypass.setChecked(!maskBitSet(mask, b % 6));
  }
}

// Texts set outside an apply are what a restore after a forced apply shows.
void show(ChannelPages& pages, Edit& e, const std::string& text) {
  e.setText(text);
  pages.fields.noteShown(e);
}

void refreshEqFields(MainWindow& w) {
  const DeviceSettings& s = w.model().settings;
  ChannelPages& pages = w.pages();
  EqBands& bands = pages.filters.bands;
  Crossovers& crossovers = pages.filters.crossovers;
  for (int i = 0; i < kCrossovers; ++i)
    show(pages, crossovers.crossoverAt(i).frequency,
         crossoverText(s.crossoverFreqCode[std::size_t(i)]));
  for (int b = 0; b < kBands; ++b)
    show(pages, bands.eqBandAt(b).frequency, eqFreqText(s.eqFreqCode[std::size_t(b)]));
  for (int b = 0; b < kBands; ++b)
    show(pages, bands.eqBandAt(b).gain, eqGainText(s.eqGainCode[std::size_t(b)]));
  for (int b = 0; b < kBands; ++b)
    show(pages, bands.eqBandAt(b).q, qText(s.eqQIndex[std::size_t(b)]));
  for (int b = 0; b < kBands; ++b)
    bands.eqBandAt(b).type.setItemIndex(s.eqBandType[std::size_t(b)]);
}

}  // namespace

void refreshChannelControls(MainWindow& w) {
  const DeviceSettings& s = w.model().settings;
  RoutePage& route = w.pages().route;
  refreshBypassBoxes(w);
  for (int o = 0; o < kOutputs; ++o) route.routeList(o).setItemIndex(s.routeSource[std::size_t(o)]);
  refreshPolarityAndMute(w);
  refreshGainsAndDelays(w);
  refreshLimiters(w);
  route.routeChanged();
  // The types as they came; their handlers run once the codes are clamped.
  Crossovers& crossovers = w.pages().filters.crossovers;
  for (int i = 0; i < kCrossovers; ++i)
    crossovers.crossoverAt(i).type.setItemIndex(s.crossoverType[std::size_t(i)]);
}

void refreshFilterControls(MainWindow& w) {
  Model& m = w.model();
  FilterGraphs& graphs = w.filters();
  refreshEqFields(w);
  for (int b = 0; b < kBands; ++b) {
    w.display().currentBand = b;
    graphs.updateBandCurve(m.settings.eqBandType[std::size_t(b)]);
  }
  Crossovers& crossovers = w.pages().filters.crossovers;
  for (int i = 0; i < kCrossovers; ++i) crossovers.crossoverTypeChanged(i);
  graphs.pageChanged();
}

}  // namespace z9k
