#include "device/link/send_queue.h"

#include "device/codec/seven_bit.h"
#include "device/link/message_builders.h"

namespace z9k {

std::optional<SlotRange> slotRangeOf(int slot) {
  for (const SlotRange& r : kSlotRanges) {
    if (slot >= r.firstSlot && slot < r.firstSlot + r.count) return r;
  }
  return std::nullopt;
}

SendQueue::SendQueue(Model& model, LinkTimers& timers, Writer write)
    : model_(model), timers_(timers), write_(std::move(write)) {
  timers_.meterPoll.onTimer = [this] { meterPollFired(); };
  timers_.sendScan.onTimer = [this] { sendScanFired(); };
  timers_.frameWrite.onTimer = [this] { frameWriteFired(); };
  timers_.pollRestart.onTimer = [this] { pollRestartFired(); };
}

void SendQueue::store(int slot, Bytes frame) {
  buffers_[std::size_t(slot)] = std::move(frame);
  model_.link.PendingSend[std::size_t(slot)] = true;
}

const Bytes& SendQueue::slotFrame(int slot) const {
  static const Bytes kNone;
  if (slot < 1 || slot > kPendingSlots) return kNone;
  return buffers_[std::size_t(slot)];
}

void SendQueue::SplitGainCode(int n) {
  auto [high, low] = codec::SplitSevenBitPair(model_.settings.ChannelGainCode[std::size_t(n)]);
  splits_.GainHigh.at(std::size_t(n - 1)) = high;
  splits_.GainLow.at(std::size_t(n - 1)) = low;
}

void SendQueue::SplitDelayCode(int n) {
  auto [high, mid, low] = codec::SplitDelayGroups(model_.settings.DelaySamples[std::size_t(n)]);
  splits_.DelayHigh.at(std::size_t(n - 1)) = high;
  splits_.DelayMid.at(std::size_t(n - 1)) = mid;
  splits_.DelayLow.at(std::size_t(n - 1)) = low;
}

void SendQueue::SplitEqFreqCode(int code) {
  auto [high, flag] = codec::SplitFrequencyCode(code);
  const auto b = std::size_t(model_.display.CurrentBand);
  model_.settings.EqFreqHigh.at(b) = high;
  model_.settings.EqFreqOddFlag.at(b) = flag;
}

void SendQueue::SplitEqGainCode(int code) {
  auto [high, low] = codec::SplitSevenBitPair(code);
  const auto b = std::size_t(model_.display.CurrentBand);
  model_.settings.EqGainHigh.at(b) = high;
  model_.settings.EqGainLow.at(b) = low;
}

void SendQueue::SplitCrossoverFreqCode(int crossover) {
  const auto x = std::size_t(crossover);
  auto [high, flag] = codec::SplitFrequencyCode(model_.settings.CrossoverFreqCode.at(x));
  splits_.CrossoverFreqHigh.at(x) = high;
  splits_.CrossoverFreqOddFlag.at(x) = flag;
}

void SendQueue::QueueGainMessage(int channel) {
  SplitGainCode(channel + 1);
  if (!model_.link.PortOpen) return;
  const auto c = std::size_t(channel);
  store(gainSlot(channel), messages::GainMessage(model_.settings.DeviceId, channel,
                                                 splits_.GainHigh[c], splits_.GainLow[c]));
}

void SendQueue::QueueDelayMessage(int channel) {
  SplitDelayCode(channel + 1);
  if (!model_.link.PortOpen) return;
  const auto c = std::size_t(channel);
  store(delaySlot(channel),
        messages::DelayMessage(model_.settings.DeviceId, channel, splits_.DelayHigh[c],
                               splits_.DelayMid[c], splits_.DelayLow[c]));
}

void SendQueue::QueueLimiterMessage(int output) {
  if (!model_.link.PortOpen) return;
  const DeviceSettings& s = model_.settings;
  const int channel = 3 + output;
  const auto c = std::size_t(channel);
  store(limiterSlot(output),
        messages::LimiterMessage(s.DeviceId, channel, s.LimiterThreshold.at(c),
                                 s.limiterOpaqueByte.at(c), s.LimiterAttack.at(c),
                                 s.LimiterRelease.at(c)));
}

void SendQueue::QueueRouteMessage() {
  if (!model_.link.PortOpen) return;
  store(kRouteSlot, messages::RouteMessage(model_.settings.DeviceId, model_.settings));
}

void SendQueue::QueueBandEnableMessage() {
  if (!model_.link.PortOpen) return;
  store(kBandEnableSlot, messages::BandEnableMessage(model_.settings.DeviceId, model_.settings));
}

void SendQueue::QueueEqBandMessage() {
  const int band = model_.display.CurrentBand;
  if (band >= 0 && band < kBands) queueEqBandCopy(band);
}

// The two splits store into CurrentBand's halves; the one caller passes
// CurrentBand, so they are this band's.
void SendQueue::queueEqBandCopy(int band) {
  DeviceSettings& s = model_.settings;
  const auto b = std::size_t(band);
  SplitEqFreqCode(s.EqFreqCode.at(b));
  SplitEqGainCode(s.EqGainCode.at(b));
  if (!model_.link.PortOpen) return;
  store(eqBandSlot(band),
        messages::EqBandMessage(s.DeviceId, band, s.EqFreqHigh[b], s.EqFreqOddFlag[b],
                                s.EqQIndex[b], s.EqGainHigh[b], s.EqGainLow[b], s.EqBandType[b]));
}

void SendQueue::QueueCrossoverMessage() {
  const int x = model_.display.CurrentCrossover;
  if (x >= 0 && x < kCrossovers) queueCrossoverCopy(x);
}

void SendQueue::queueCrossoverCopy(int crossover) {
  SplitCrossoverFreqCode(crossover);
  if (!model_.link.PortOpen) return;
  const auto i = std::size_t(crossover);
  store(crossoverSlot(crossover),
        messages::CrossoverMessage(model_.settings.DeviceId, crossover,
                                   splits_.CrossoverFreqHigh[i], splits_.CrossoverFreqOddFlag[i],
                                   model_.settings.CrossoverType[i]));
}

void SendQueue::meterPollFired() {
  LinkState& link = model_.link;
  if (!link.PortOpen) return;
  link.ReceiveHexBuffer.clear();
  link.TransmitFrame = messages::Request(model_.settings.DeviceId, frames::Command::MeterPoll);
  write_();
  // start() leaves a running watchdog's phase alone, so polls that go
  // unanswered cannot keep postponing the time-out.
  timers_.replyWatchdog.start();
}

void SendQueue::sendScanFired() {
  LinkState& link = model_.link;
  if (!link.PortOpen) return;
  for (int k = 1; k <= kPendingSlots; ++k) {
    if (!link.PendingSend[std::size_t(k)]) continue;
    link.SendingSlot = k;
    link.PendingSend[std::size_t(k)] = false;
    timers_.sendScan.stop();
    timers_.meterPoll.stop();
    timers_.replyWatchdog.stop();
    timers_.frameWrite.start();
    return;
  }
}

void SendQueue::frameWriteFired() {
  LinkState& link = model_.link;
  if (!link.PortOpen) return;
  timers_.frameWrite.stop();
  // The buffer, not a copy taken at the pick: a value dragged on during the
  // 200 ms wait goes out in its newest form.
  link.TransmitFrame = slotFrame(link.SendingSlot);
  write_();
  link.SendingSlot = 0;
  timers_.pollRestart.start();
}

void SendQueue::pollRestartFired() {
  timers_.pollRestart.stop();
  if (model_.link.PollingHeld) return;
  timers_.meterPoll.start();
  timers_.sendScan.start();
}

void SendQueue::HoldPolling() {
  model_.link.PollingHeld = true;
  timers_.meterPoll.stop();
  timers_.sendScan.stop();
  timers_.replyWatchdog.stop();
}

void SendQueue::ReleaseHoldAndResume(bool withPoll) {
  ReleaseHold();
  if (timers_.frameWrite.enabled() || timers_.pollRestart.enabled()) return;
  if (withPoll) timers_.meterPoll.start();
  timers_.sendScan.start();
}

}  // namespace z9k
