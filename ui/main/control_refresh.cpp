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
  int polarityButton;   // RzBitBtn number
  int polarityElement;  // of PolarityButtonState
  int channel;          // mute button is channel + 1
};

constexpr MaskBit kMaskBits[kChannels] = {
    {0, 5, 21, 8, 0}, {0, 4, 22, 9, 1}, {0, 3, 13, 0, 4},  {0, 2, 14, 1, 5},
    {0, 1, 15, 2, 6}, {0, 0, 16, 3, 7}, {1, 5, 23, 10, 2}, {1, 4, 24, 11, 3},
    {1, 3, 17, 4, 8}, {1, 2, 18, 5, 9}, {1, 1, 19, 6, 10}, {1, 0, 20, 7, 11},
};

bool maskBitSet(int mask, int bit) {
  return codec::GetMaskBit(mask, std::uint8_t(8 - bit), 8) != 0;
}

constexpr int kThresholdFirstCode = 44;

// A code past either end of the table shows the nearest end; the exit handler
// clamps the number anyway.
std::string gainNumberText(int code) {
  const int entry = std::clamp(code - codec::kGainCodeFirst, 0, codec::kGainTableSize - 1);
  return codec::FormatDecimals(codec::GainTable[std::size_t(entry)], 1);
}

void refreshPolarityAndMute(MainWindow& w) {
  DeviceSettings& s = w.model().settings;
  const SourcePictures& p = w.pictures();
  MutePolarity& buttons = w.pages().mutePolarity;
  for (const MaskBit& m : kMaskBits) {
    const bool on = maskBitSet(s.PolarityMask[std::size_t(m.mask)], m.bit);
    s.PolarityButtonState[std::size_t(m.polarityElement)] = on ? 1 : 0;
    buttons.button(m.polarityButton).setGlyph(on ? p.PolarityInvertedGlyph : p.PolarityNormalGlyph);
  }
  for (const MaskBit& m : kMaskBits) {
    const bool on = maskBitSet(s.MuteMask[std::size_t(m.mask)], m.bit);
    s.MuteButtonState[std::size_t(m.channel)] = on ? 1 : 0;
    buttons.button(m.channel + 1).setGlyph(on ? p.MuteOnGlyph : p.MuteOffGlyph);
  }
}

void refreshGainsAndDelays(MainWindow& w) {
  const DeviceSettings& s = w.model().settings;
  ChannelPages& pages = w.pages();
  for (int n = 1; n <= kChannels; ++n) {
    pages.fields.ForcedApply(pages.gain.gainEdit(n),
                             gainNumberText(s.ChannelGainCode[std::size_t(n)]), kProgramMarker);
  }
  for (int n = 1; n <= kChannels; ++n) {
    // The number alone: the exit handler reads it in the current unit.
    const std::string text = DelayText(s.DelaySamples[std::size_t(n)], s.DelayUnit);
    pages.fields.ForcedApply(pages.delays.delayEdit(n), codec::DropLastChars(text, 3),
                             kProgramMarker);
  }
}

void refreshLimiters(MainWindow& w) {
  const DeviceSettings& s = w.model().settings;
  LimitersPage& page = w.pages().limiters;
  for (int n = 1; n <= kOutputs; ++n) {
    const std::size_t ch = std::size_t(3 + n);
    page.list(n, LimiterList::Threshold).setItemIndex(s.LimiterThreshold[ch] - kThresholdFirstCode);
    page.list(n, LimiterList::Attack).setItemIndex(s.LimiterAttack[ch]);
    page.list(n, LimiterList::Release).setItemIndex(s.LimiterRelease[ch]);
  }
}

// A box whose state changes runs its click handler, which writes the same bit
// back and redraws the channel from codes that are not joined yet.
void refreshBypassBoxes(MainWindow& w) {
  const DeviceSettings& s = w.model().settings;
  EqBands& bands = w.pages().filters.bands;
  for (int b = 0; b < kBands; ++b) {
    const int mask = s.BandEnableMask[std::size_t(b / 6)];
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
         crossoverText(s.CrossoverFreqCode[std::size_t(i)]));
  for (int b = 0; b < kBands; ++b)
    show(pages, bands.eqBandAt(b).frequency, eqFreqText(s.EqFreqCode[std::size_t(b)]));
  for (int b = 0; b < kBands; ++b)
    show(pages, bands.eqBandAt(b).gain, eqGainText(s.EqGainCode[std::size_t(b)]));
  for (int b = 0; b < kBands; ++b)
    show(pages, bands.eqBandAt(b).q, qText(s.EqQIndex[std::size_t(b)]));
  for (int b = 0; b < kBands; ++b)
    bands.eqBandAt(b).type.setItemIndex(s.EqBandType[std::size_t(b)]);
}

}  // namespace

void RefreshControlsFirstHalf(MainWindow& w) {
  const DeviceSettings& s = w.model().settings;
  RoutePage& route = w.pages().route;
  refreshBypassBoxes(w);
  for (int n = 1; n <= kOutputs; ++n)
    route.routeList(n).setItemIndex(s.RouteSource[std::size_t(n - 1)]);
  refreshPolarityAndMute(w);
  refreshGainsAndDelays(w);
  refreshLimiters(w);
  route.RzComboBox123Change();
  // The types as they came; their handlers run once the codes are clamped.
  Crossovers& crossovers = w.pages().filters.crossovers;
  for (int i = 0; i < kCrossovers; ++i)
    crossovers.crossoverAt(i).type.setItemIndex(s.CrossoverType[std::size_t(i)]);
}

void RefreshControlsSecondHalf(MainWindow& w) {
  Model& m = w.model();
  FilterGraphs& graphs = w.filters();
  refreshEqFields(w);
  for (int b = 0; b < kBands; ++b) {
    m.display.CurrentBand = b;
    graphs.updateBandCurve(m.settings.EqBandType[std::size_t(b)]);
  }
  Crossovers& crossovers = w.pages().filters.crossovers;
  for (int i = 0; i < kCrossovers; ++i) crossovers.crossoverTypeChanged(i);
  graphs.pageChanged();
}

}  // namespace z9k
