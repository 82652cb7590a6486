/*
 * Copies the ticked settings of one channel to another when a group's OK is clicked. A click first
 * starts the wait through CopyWait, then reads the two channel lists, then runs a copy method for
 * each ticked item. Gain, delay and crossover frequency go through the target field's forced
 * apply, mute and polarity through a click on the target's button, limiter and route through a
 * list's change handler, while EQ bands are queued directly. Channel indexes count the inputs
 * first and outputs from 4, whereas output numbers start at 1, so the methods convert between the
 * two.
 */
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
  // Whole names are compared, so "in1", "In 1" and an empty box all give nullopt.
  for (int n = 1; n <= count; ++n) {
    if (text == std::string(prefix) + std::to_string(n)) return n;
  }
  return std::nullopt;
}

}  // namespace

// wait is declared before s_ and is therefore built first, which is why it takes the parameter s
// and not the member.
ChannelCopy::ChannelCopy(SystemServices& s) : wait(s), s_(s) {
  s.controls.inputCopy.okButton.onClick = [this](Control*) { inputCopyClicked(); };
  s.controls.outputCopy.okButton.onClick = [this](Control*) { outputCopyClicked(); };
}

void ChannelCopy::inputCopyClicked() {
  // With the port closed nothing is copied. Once begin has returned true, CopyWait's own timer
  // takes the panel down, so the early return below needs no clean-up.
  if (!wait.begin()) return;
  const auto& c = s_.controls.inputCopy;
  const auto source = listNumber(c.source.text(), "In", 4);
  const auto target = listNumber(c.target.text(), "In", 4);
  if (!source || !target || *source == *target) return;
  const int sourceChannel = *source - 1;
  const int targetChannel = *target - 1;
  // Inputs have no limiter: the group's third box stays hidden and unread.
  if (c.checked(CopyItem::Gain)) copyGain(sourceChannel, targetChannel);
  if (c.checked(CopyItem::Eq)) copyEq(sourceChannel, targetChannel);
  if (c.checked(CopyItem::Delay)) copyDelay(sourceChannel, targetChannel);
}

void ChannelCopy::outputCopyClicked() {
  if (!wait.begin()) return;
  const auto& c = s_.controls.outputCopy;
  const auto sourceOutput = listNumber(c.source.text(), "Out", kOutputs);
  const auto targetOutput = listNumber(c.target.text(), "Out", kOutputs);
  if (!sourceOutput || !targetOutput || *sourceOutput == *targetOutput) return;
  // Four inputs come before the outputs, so Out1 is channel 4 and Out8 is channel 11.
  const int sourceChannel = *sourceOutput + 3;
  const int targetChannel = *targetOutput + 3;
  if (c.checked(CopyItem::Gain)) {
    copyGain(sourceChannel, targetChannel);
    copyPolarity(*sourceOutput, *targetOutput);
  }
  if (c.checked(CopyItem::Eq)) copyEq(sourceChannel, targetChannel);
  if (c.checked(CopyItem::Limiter)) copyLimiter(*sourceOutput, *targetOutput);
  if (c.checked(CopyItem::Delay)) copyDelay(sourceChannel, targetChannel);
  if (c.checked(CopyItem::Route)) copyRoute(*sourceOutput, *targetOutput);
  if (c.checked(CopyItem::Crossovers)) copyCrossovers(*sourceOutput, *targetOutput);
}

void ChannelCopy::copyFieldNumber(Edit& source, Edit& target) {
  // Equal texts mean there is nothing to apply or send. Otherwise "-3.5 dB" reaches the target as
  // "-3.5", and the marker makes its exit handler apply the number.
  if (target.text() == source.text()) return;
  // Both fields end in the same unit, so the target's handler reads it alike.
  s_.fields.forcedApply(target, codec::dropLastChars(source.text(), kUnitChars), kCopyMarker);
}

void ChannelCopy::copyGain(int sourceChannel, int targetChannel) {
  copyFieldNumber(s_.channels.gainField(sourceChannel), s_.channels.gainField(targetChannel));
  const auto& mute = s_.model.settings.channelMuted;
  // The button is clicked only when the two states differ, since a click changes the target's
  // state instead of setting a given one.
  if (mute[std::size_t(targetChannel)] != mute[std::size_t(sourceChannel)])
    s_.channels.muteButton(targetChannel).click();
}

void ChannelCopy::copyPolarity(int sourceOutput, int targetOutput) {
  const auto& polarity = s_.model.settings.polarityInverted;
  // Polarity is indexed by output from 0, unlike the mute flags, which are indexed by channel.
  if (polarity[std::size_t(targetOutput - 1)] != polarity[std::size_t(sourceOutput - 1)]) {
    s_.channels.polarityButton(targetOutput - 1).click();
  }
}

// Works in two stages: first model, message and curve for each band, then the texts, type lists
// and bypass boxes that show the result.
void ChannelCopy::copyEq(int sourceChannel, int targetChannel) {
  DeviceSettings& m = s_.model.settings;
  const int from = kBandsPerChannel * sourceChannel;
  const int to = kBandsPerChannel * targetChannel;
  for (int k = 0; k < kBandsPerChannel; ++k) {
    const auto a = std::size_t(from + k);
    const auto b = std::size_t(to + k);
    // The curve routines act on currentBand, so it must name the target band before
    // updateBandCurve runs. After the loop it stays on the target's last band.
    s_.display.currentBand = to + k;
    m.eqFreqCode[b] = m.eqFreqCode[a];
    m.eqQIndex[b] = m.eqQIndex[a];
    m.eqGainCode[b] = m.eqGainCode[a];
    m.eqBandType[b] = m.eqBandType[a];
    // All four values of the band are in the model by now, so neither the message nor the curve
    // can mix old and new ones.
    s_.queue.queueEqBandMessage(to + k);
    s_.graphs.updateBandCurve(m.eqBandType[b]);
  }
  // Shown only: no field handler runs.
  struct Texts {
    BandField field;
    // A plain function pointer is enough because the lambdas capture nothing, and it lets the
    // table be constexpr.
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
      // The new text is recorded as the field's last canonical one, so a later restore does not
      // bring back the text from before the copy.
      s_.fields.noteShown(e);
    }
  }
  for (int b = to; b < to + kBandsPerChannel; ++b) {
    s_.filters.bands.eqBandAt(b).type.setItemIndex(m.eqBandType[std::size_t(b)]);
  }
  // setChecked runs a box's click handler only when its state changes; that
  // handler sets the target's mask bit, redraws and queues the masks.
  for (int k = 0; k < kBandsPerChannel; ++k) {
    s_.filters.bands.eqBand(targetChannel, k)
        .bypass.setChecked(s_.filters.bands.eqBand(sourceChannel, k).bypass.checked());
  }
  // Copied whole after the boxes' handlers have run, so the target's mask ends equal to the
  // source's even where no box changed.
  m.bandEnableMask[std::size_t(targetChannel)] = m.bandEnableMask[std::size_t(sourceChannel)];
}

void ChannelCopy::copyLimiter(int sourceOutput, int targetOutput) {
  DeviceSettings& m = s_.model.settings;
  const LimiterControls& source = s_.channels.limiter(sourceOutput - 1);
  const LimiterControls& target = s_.channels.limiter(targetOutput - 1);
  // All three lists and model values are set before the handler runs, because that one call sends
  // them together.
  for (LimiterList which : {LimiterList::Threshold, LimiterList::Attack, LimiterList::Release}) {
    target.list(which).setItemIndex(source.list(which).itemIndex());
  }
  // The controls are indexed by output and the model by channel: Out2 uses limiter(1) but
  // limiterThreshold[5].
  const auto sourceChannel = std::size_t(sourceOutput + 3);
  const auto targetChannel = std::size_t(targetOutput + 3);
  m.limiterThreshold[targetChannel] = m.limiterThreshold[sourceChannel];
  m.limiterAttack[targetChannel] = m.limiterAttack[sourceChannel];
  m.limiterRelease[targetChannel] = m.limiterRelease[sourceChannel];
  // Only the threshold's handler runs; it sends the target's whole limiter.
  runHandler(target.threshold.onChange, &target.threshold);
}

void ChannelCopy::copyDelay(int sourceChannel, int targetChannel) {
  copyFieldNumber(s_.channels.delayField(sourceChannel), s_.channels.delayField(targetChannel));
}

void ChannelCopy::copyRoute(int sourceOutput, int targetOutput) {
  DeviceSettings& m = s_.model.settings;
  // Compares the byte each output would send and not the list selections, so an output that
  // already sends the same source is left alone.
  if (messages::routeSourceToSend(m, targetOutput - 1) ==
      messages::routeSourceToSend(m, sourceOutput - 1))
    return;
  // A source list showing no selection passes on the byte the processor holds.
  m.receivedRouteSource[std::size_t(targetOutput - 1)] =
      m.receivedRouteSource[std::size_t(sourceOutput - 1)];
  ComboBox& list = s_.channels.routeList(targetOutput - 1);
  // The received byte above is copied before this handler runs, so it is in place if the source's
  // list shows no selection.
  list.setItemIndex(m.routeSource[std::size_t(sourceOutput - 1)]);
  runHandler(list.onChange, &list);
}

void ChannelCopy::copyCrossovers(int sourceOutput, int targetOutput) {
  DeviceSettings& m = s_.model.settings;
  for (int lowpass = 0; lowpass <= 1; ++lowpass) {
    // Only the second pass waits, so there is one pause, between the highpass and the lowpass
    // filter.
    if (lowpass) s_.serial.pauseWithMessages(kCrossoverPauseMs);
    // Each output has two neighbouring filters, highpass at the even index and lowpass at the odd
    // one: Out3 has 4 and 5.
    const int from = 2 * (sourceOutput - 1) + lowpass;
    const int to = 2 * (targetOutput - 1) + lowpass;
    s_.display.currentCrossover = to;
    // The type goes into the model and the list before the forced apply below, so the frequency
    // field's handler already finds the new type there.
    m.crossoverType[std::size_t(to)] = m.crossoverType[std::size_t(from)];
    s_.filters.crossovers.crossoverAt(to).type.setItemIndex(m.crossoverType[std::size_t(to)]);
    // The table's own number, also "1.0" and "60000.0" at the two ends, which
    // the field's handler turns back into the same code.
    s_.fields.forcedApply(s_.filters.crossovers.crossoverAt(to).frequency,
                          eqFreqText(m.crossoverFreqCode[std::size_t(from)]), kCopyMarker);
  }
}

}  // namespace z9k
