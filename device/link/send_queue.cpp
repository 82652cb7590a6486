#include "device/link/send_queue.h"

#include "device/codec/seven_bit.h"
#include "device/link/message_builders.h"

namespace z9k {

namespace {
// The low byte a frame would carry for a kept value is no data byte.
bool unsendable(int keptValue) {
  return (keptValue & 0xFF) >= 0x80;
}
}  // namespace

SendQueue::SendQueue(Model& model, LinkTimers& timers, Writer write)
    : model_(model), timers_(timers), write_(std::move(write)) {
  // The handlers capture this, so the timers must not fire once the queue is destroyed.
  timers_.meterPoll.onTimer = [this] { meterPollFired(); };
  timers_.sendScan.onTimer = [this] { sendScanFired(); };
  timers_.frameWrite.onTimer = [this] { frameWriteFired(); };
  timers_.pollRestart.onTimer = [this] { pollRestartFired(); };
}

void SendQueue::store(int slot, Bytes frame, bool waits) {
  buffers_[std::size_t(slot)] = std::move(frame);
  waitsForPick_[std::size_t(slot)] = waits;
  model_.link.pendingSend[std::size_t(slot)] = true;
}

bool SendQueue::waitsForPick(int slot) const {
  return slot >= 1 && slot <= kPendingSlots && waitsForPick_[std::size_t(slot)];
}

bool SendQueue::anyFrameToSend() const {
  for (int k = 1; k <= kPendingSlots; ++k) {
    if (model_.link.pendingSend[std::size_t(k)] && !waitsForPick(k)) return true;
  }
  return false;
}

const Bytes& SendQueue::slotFrame(int slot) const {
  static const Bytes kNone;
  // Answers with an empty frame where the checked index would throw; slot 0, which means nothing
  // is being sent, ends here.
  if (slot < 1 || slot > kPendingSlots) return kNone;
  return buffers_[std::size_t(slot)];
}

void SendQueue::splitGainCode(int n) {
  auto [high, low] = codec::splitSevenBitPair(model_.settings.channelGainCode[std::size_t(n)]);
  codeGroups_.gainHigh.at(std::size_t(n - 1)) = high;
  codeGroups_.gainLow.at(std::size_t(n - 1)) = low;
}

void SendQueue::splitDelayCode(int n) {
  auto [high, mid, low] = codec::splitDelayGroups(model_.settings.delaySamples[std::size_t(n)]);
  codeGroups_.delayHigh.at(std::size_t(n - 1)) = high;
  codeGroups_.delayMid.at(std::size_t(n - 1)) = mid;
  codeGroups_.delayLow.at(std::size_t(n - 1)) = low;
}

void SendQueue::splitEqFreqCode(int band) {
  DeviceSettings& s = model_.settings;
  const auto b = std::size_t(band);
  auto [high, flag] = codec::splitFrequencyCode(s.eqFreqCode.at(b));
  s.eqFreqHigh.at(b) = high;
  s.eqFreqOddFlag.at(b) = flag;
}

void SendQueue::splitEqGainCode(int band) {
  DeviceSettings& s = model_.settings;
  const auto b = std::size_t(band);
  auto [high, low] = codec::splitSevenBitPair(s.eqGainCode.at(b));
  s.eqGainHigh.at(b) = high;
  s.eqGainLow.at(b) = low;
}

void SendQueue::splitCrossoverFreqCode(int crossover) {
  const auto x = std::size_t(crossover);
  auto [high, flag] = codec::splitFrequencyCode(model_.settings.crossoverFreqCode.at(x));
  codeGroups_.crossoverFreqHigh.at(x) = high;
  codeGroups_.crossoverFreqOddFlag.at(x) = flag;
}

void SendQueue::queueGainMessage(int channel) {
  splitGainCode(channel + 1);
  if (!model_.link.portOpen) return;
  const auto c = std::size_t(channel);
  store(gainSlot(channel), messages::gainMessage(model_.settings.deviceId, channel,
                                                 codeGroups_.gainHigh[c], codeGroups_.gainLow[c]));
}

void SendQueue::queueDelayMessage(int channel) {
  splitDelayCode(channel + 1);
  if (!model_.link.portOpen) return;
  const auto c = std::size_t(channel);
  store(delaySlot(channel),
        messages::delayMessage(model_.settings.deviceId, channel, codeGroups_.delayHigh[c],
                               codeGroups_.delayMid[c], codeGroups_.delayLow[c]));
}

void SendQueue::queueLimiterMessage(int output) {
  if (!model_.link.portOpen) return;
  const DeviceSettings& s = model_.settings;
  const int channel = 3 + output;
  const auto c = std::size_t(channel);
  const int threshold = s.limiterThreshold.at(c);
  const int attack = s.limiterAttack.at(c);
  const int release = s.limiterRelease.at(c);
  // The opaque byte goes back as it came, whatever its value.
  store(limiterSlot(output),
        messages::limiterMessage(s.deviceId, channel, threshold, s.limiterOpaqueByte.at(c), attack,
                                 release),
        unsendable(threshold) || unsendable(attack) || unsendable(release));
}

void SendQueue::queueRouteMessage() {
  if (!model_.link.portOpen) return;
  DeviceSettings& s = model_.settings;
  for (int k = 0; k < kOutputs; ++k) {
    if (!unsendable(messages::routeSourceToSend(s, k))) continue;
    s.routeSource[std::size_t(k)] = kRouteOff;
    s.receivedRouteSource[std::size_t(k)] = kRouteOff;
  }
  store(kRouteSlot, messages::routeMessage(s.deviceId, s));
}

void SendQueue::queueBandEnableMessage() {
  if (!model_.link.portOpen) return;
  store(kBandEnableSlot, messages::bandEnableMessage(model_.settings.deviceId, model_.settings));
}

void SendQueue::queueEqBandMessage(int band) {
  if (band < 0 || band >= kBands) return;
  splitEqFreqCode(band);
  splitEqGainCode(band);
  if (!model_.link.portOpen) return;
  const DeviceSettings& s = model_.settings;
  const auto b = std::size_t(band);
  store(eqBandSlot(band),
        messages::eqBandMessage(s.deviceId, band, s.eqFreqHigh[b], s.eqFreqOddFlag[b],
                                s.eqQIndex[b], s.eqGainHigh[b], s.eqGainLow[b], s.eqBandType[b]),
        unsendable(s.eqBandType[b]));
}

void SendQueue::queueCrossoverMessage(int crossover) {
  if (crossover < 0 || crossover >= kCrossovers) return;
  splitCrossoverFreqCode(crossover);
  if (!model_.link.portOpen) return;
  const auto i = std::size_t(crossover);
  store(crossoverSlot(crossover),
        messages::crossoverMessage(
            model_.settings.deviceId, crossover, codeGroups_.crossoverFreqHigh[i],
            codeGroups_.crossoverFreqOddFlag[i], model_.settings.crossoverType[i]),
        unsendable(model_.settings.crossoverType[i]));
}

void SendQueue::meterPollFired() {
  LinkState& link = model_.link;
  if (!link.portOpen) return;
  // Drops whatever is left of an earlier reply, since the dispatcher looks for replies at the
  // front of the buffer.
  link.receiveHexBuffer.clear();
  link.transmitFrame = messages::request(model_.settings.deviceId, frames::Command::MeterPoll);
  write_();
  // start() leaves a running watchdog's phase alone, so polls that go
  // unanswered cannot keep postponing the time-out.
  timers_.replyWatchdog.start();
}

void SendQueue::sendScanFired() {
  LinkState& link = model_.link;
  if (!link.portOpen) return;
  for (int k = 1; k <= kPendingSlots; ++k) {
    if (!link.pendingSend[std::size_t(k)] || waitsForPick(k)) continue;
    link.sendingSlot = k;
    link.pendingSend[std::size_t(k)] = false;
    timers_.sendScan.stop();
    timers_.meterPoll.stop();
    timers_.replyWatchdog.stop();
    timers_.frameWrite.start();
    return;
  }
}

void SendQueue::frameWriteFired() {
  LinkState& link = model_.link;
  if (!link.portOpen) return;
  timers_.frameWrite.stop();
  // The buffer, not a copy taken at the pick: a value dragged on during the
  // 200 ms wait goes out in its newest form, unless that form waits for a pick.
  if (!waitsForPick(link.sendingSlot)) {
    link.transmitFrame = slotFrame(link.sendingSlot);
    write_();
  }
  link.sendingSlot = 0;
  timers_.pollRestart.start();
}

void SendQueue::pollRestartFired() {
  timers_.pollRestart.stop();
  if (model_.link.lineTaken) return;
  timers_.meterPoll.start();
  timers_.sendScan.start();
}

void SendQueue::takeLine() {
  model_.link.lineTaken = true;
  timers_.meterPoll.stop();
  timers_.sendScan.stop();
  timers_.replyWatchdog.stop();
}

void SendQueue::giveBackLineAndResume(bool withPoll) {
  giveBackLine();
  if (timers_.frameWrite.enabled() || timers_.pollRestart.enabled()) return;
  if (withPoll) timers_.meterPoll.start();
  timers_.sendScan.start();
}

}  // namespace z9k
