#include "ui/system/channel_copy.h"

#include <optional>

#include "device/codec/number_text.h"
#include "device/link/message_builders.h"
#include "ui/filters/code_texts.h"

namespace z9k {

namespace {

constexpr int kCrossoverPauseMs = 100;
constexpr int kUnitChars = 3;  // " dB", " mS", " Mt", " Ft"

// "In1".."In4" or "Out1".."Out8" as 1..4 or 1..8, compared exactly.
std::optional<int> listNumber(const std::string& text, std::string_view prefix, int count) {
  for (int n = 1; n <= count; ++n) {
    if (text == std::string(prefix) + std::to_string(n)) return n;
  }
  return std::nullopt;
}

}  // namespace

ChannelCopy::ChannelCopy(SystemServices& s) : wait(s), s_(s) {
  s.controls.inputCopy.okButton.onClick = [this](Control*) { inputCopyClicked(); };
  s.controls.outputCopy.okButton.onClick = [this](Control*) { outputCopyClicked(); };
}

void ChannelCopy::inputCopyClicked() {
  if (!wait.begin()) return;
  const auto& c = s_.controls.inputCopy;
  const auto s = listNumber(c.source.text(), "In", 4);
  const auto t = listNumber(c.target.text(), "In", 4);
  if (!s || !t || *s == *t) return;
  const int S = *s - 1;
  const int T = *t - 1;
  // Inputs have no limiter: the group's third box stays hidden and unread.
  if (c.checked(CopyItem::gain)) copyGain(S, T);
  if (c.checked(CopyItem::eq)) copyEq(S, T);
  if (c.checked(CopyItem::delay)) copyDelay(S, T);
}

void ChannelCopy::outputCopyClicked() {
  if (!wait.begin()) return;
  const auto& c = s_.controls.outputCopy;
  const auto s = listNumber(c.source.text(), "Out", kOutputs);
  const auto t = listNumber(c.target.text(), "Out", kOutputs);
  if (!s || !t || *s == *t) return;
  const int S = *s + 3;
  const int T = *t + 3;
  if (c.checked(CopyItem::gain)) {
    copyGain(S, T);
    copyPolarity(*s, *t);
  }
  if (c.checked(CopyItem::eq)) copyEq(S, T);
  if (c.checked(CopyItem::limiter)) copyLimiter(*s, *t);
  if (c.checked(CopyItem::delay)) copyDelay(S, T);
  if (c.checked(CopyItem::route)) copyRoute(*s, *t);
  if (c.checked(CopyItem::crossovers)) copyCrossovers(*s, *t);
}

void ChannelCopy::copyFieldNumber(Edit& source, Edit& target) {
  if (target.text() == source.text()) return;
  // Both fields end in the same unit, so the target's handler reads it alike.
  s_.fields.forcedApply(target, codec::dropLastChars(source.text(), kUnitChars), kCopyMarker);
}

void ChannelCopy::copyGain(int S, int T) {
  copyFieldNumber(s_.channels.gainField(S), s_.channels.gainField(T));
  const auto& mute = s_.model.settings.channelMuted;
  if (mute[std::size_t(T)] != mute[std::size_t(S)]) s_.channels.muteButton(T).click();
}

void ChannelCopy::copyPolarity(int s, int t) {
  const auto& polarity = s_.model.settings.polarityInverted;
  if (polarity[std::size_t(t - 1)] != polarity[std::size_t(s - 1)]) {
    s_.channels.polarityButton(t - 1).click();
  }
}

void ChannelCopy::copyEq(int S, int T) {
  DeviceSettings& m = s_.model.settings;
  const int from = kBandsPerChannel * S;
  const int to = kBandsPerChannel * T;
  for (int k = 0; k < kBandsPerChannel; ++k) {
    const auto a = std::size_t(from + k);
    const auto b = std::size_t(to + k);
    s_.display.currentBand = to + k;
    m.eqFreqCode[b] = m.eqFreqCode[a];
    m.eqQIndex[b] = m.eqQIndex[a];
    m.eqGainCode[b] = m.eqGainCode[a];
    m.eqBandType[b] = m.eqBandType[a];
    s_.queue.queueEqBandMessage(to + k);
    s_.graphs.updateBandCurve(m.eqBandType[b]);
  }
  // Shown only: no field handler runs.
  struct Texts {
    BandField field;
    std::string (*text)(int band, const DeviceSettings& m);
  };
  static constexpr Texts kTexts[] = {
      {BandField::Freq,
       [](int b, const DeviceSettings& m) { return eqFreqText(m.eqFreqCode[std::size_t(b)]); }},
      {BandField::Gain,
       [](int b, const DeviceSettings& m) { return eqGainText(m.eqGainCode[std::size_t(b)]); }},
      {BandField::Q,
       [](int b, const DeviceSettings& m) { return qText(m.eqQIndex[std::size_t(b)]); }},
  };
  for (const Texts& t : kTexts) {
    for (int b = to; b < to + kBandsPerChannel; ++b) {
      Edit& e = s_.filters.bands.eqBandAt(b).field(t.field);
      e.setText(t.text(b, m));
      s_.fields.noteShown(e);
    }
  }
  for (int b = to; b < to + kBandsPerChannel; ++b) {
    s_.filters.bands.eqBandAt(b).type.setItemIndex(m.eqBandType[std::size_t(b)]);
  }
  // setChecked runs a box's click handler only when its state changes; that
  // handler sets the target's mask bit, redraws and queues the masks.
  for (int k = 0; k < kBandsPerChannel; ++k) {
    s_.filters.bands.eqBand(T, k).bypass.setChecked(s_.filters.bands.eqBand(S, k).bypass.checked());
  }
  m.bandEnableMask[std::size_t(T)] = m.bandEnableMask[std::size_t(S)];
}

void ChannelCopy::copyLimiter(int s, int t) {
  DeviceSettings& m = s_.model.settings;
  const LimiterControls& source = s_.channels.limiter(s - 1);
  const LimiterControls& target = s_.channels.limiter(t - 1);
  for (LimiterList which : {LimiterList::Threshold, LimiterList::Attack, LimiterList::Release}) {
    target.list(which).setItemIndex(source.list(which).itemIndex());
  }
  const auto S = std::size_t(s + 3);
  const auto T = std::size_t(t + 3);
  m.limiterThreshold[T] = m.limiterThreshold[S];
  m.limiterAttack[T] = m.limiterAttack[S];
  m.limiterRelease[T] = m.limiterRelease[S];
  // Only the threshold's handler runs; it sends the target's whole limiter.
  runHandler(target.threshold.onChange, &target.threshold);
}

void ChannelCopy::copyDelay(int S, int T) {
  copyFieldNumber(s_.channels.delayField(S), s_.channels.delayField(T));
}

void ChannelCopy::copyRoute(int s, int t) {
  DeviceSettings& m = s_.model.settings;
  if (messages::routeSourceToSend(m, t - 1) == messages::routeSourceToSend(m, s - 1)) return;
  // A source list showing no selection passes on the byte the processor holds.
  m.receivedRouteSource[std::size_t(t - 1)] = m.receivedRouteSource[std::size_t(s - 1)];
  ComboBox& list = s_.channels.routeList(t - 1);
  list.setItemIndex(m.routeSource[std::size_t(s - 1)]);
  runHandler(list.onChange, &list);
}

void ChannelCopy::copyCrossovers(int s, int t) {
  DeviceSettings& m = s_.model.settings;
  for (int lowpass = 0; lowpass <= 1; ++lowpass) {
    if (lowpass) s_.serial.pauseWithMessages(kCrossoverPauseMs);
    const int from = 2 * (s - 1) + lowpass;
    const int to = 2 * (t - 1) + lowpass;
    s_.display.currentCrossover = to;
    m.crossoverType[std::size_t(to)] = m.crossoverType[std::size_t(from)];
    s_.filters.crossovers.crossoverAt(to).type.setItemIndex(m.crossoverType[std::size_t(to)]);
    // The table's own number, also "1.0" and "60000.0" at the two ends, which
    // the field's handler turns back into the same code.
    s_.fields.forcedApply(s_.filters.crossovers.crossoverAt(to).frequency,
                          eqFreqText(m.crossoverFreqCode[std::size_t(from)]), kCopyMarker);
  }
}

}  // namespace z9k
