// Parameter changes on their way to the processor: one slot per parameter keeps
// only its newest frame, so a burst of edits costs one write; the frames go out
// one at a time between the meter polls, which the slow line must also carry.
#pragma once

#include <array>
#include <functional>

#include "device/link/link_timers.h"
#include "device/link/pending_slots.h"
#include "device/settings_model.h"

namespace z9k {

enum class SlotFamily { Gain, Delay, Limiter, Route, BandEnable, EqBand, Crossover };

struct SlotRange {
  SlotFamily family;
  int firstSlot;
  int count;
  std::size_t frameBytes;
};

// Every slot in use; the slots between these ranges stay unused.
inline constexpr std::array<SlotRange, 7> kSlotRanges{{
    {SlotFamily::Gain, kFirstGainSlot, kChannels, 11},
    {SlotFamily::Delay, kFirstDelaySlot, kChannels, 12},
    {SlotFamily::Limiter, kFirstLimiterSlot, kOutputs, 13},
    {SlotFamily::Route, kRouteSlot, 1, 24},
    {SlotFamily::BandEnable, kBandEnableSlot, 1, 20},
    {SlotFamily::EqBand, kFirstEqBandSlot, kBands, 15},
    {SlotFamily::Crossover, kFirstCrossoverSlot, kCrossovers, 12},
}};

// The 7-bit groups the builders put into their frames; the EQ halves live in
// the model, since the program image fills them too.
struct CodeGroups {
  std::array<int, kChannels> gainHigh{};
  std::array<int, kChannels> gainLow{};
  std::array<int, kChannels> delayHigh{};
  std::array<int, kChannels> delayMid{};
  std::array<int, kChannels> delayLow{};
  std::array<int, kCrossovers> crossoverFreqHigh{};
  std::array<int, kCrossovers> crossoverFreqOddFlag{};
};

class SendQueue {
 public:
  // Writes model.link.transmitFrame to the port.
  using Writer = std::function<void()>;

  // Binds meterPoll, sendScan, frameWrite and pollRestart to their handlers.
  SendQueue(Model& model, LinkTimers& timers, Writer write);
  SendQueue(const SendQueue&) = delete;
  SendQueue& operator=(const SendQueue&) = delete;

  // Each builder splits whatever the port state, then, only while the port is
  // open, builds its frame from the model (device id included) and marks its slot.
  // A kept crossover type, EQ band type or limiter value of 0x80 or more is no
  // data byte on the line (0xF7 would end the frame): its frame stays marked
  // but unsent until a pick for that field rebuilds it.
  void queueGainMessage(int channel);    // 0..11
  void queueDelayMessage(int channel);   // 0..11
  void queueLimiterMessage(int output);  // 1..8
  // The route frame carries every mute and polarity bit, so it never waits: an
  // output whose kept source is 0x80 or more is turned off in the model and
  // goes out as kRouteOff.
  void queueRouteMessage();
  void queueBandEnableMessage();
  void queueEqBandMessage(int band);          // nothing outside 0..71
  void queueCrossoverMessage(int crossover);  // nothing outside 0..15

  void splitGainCode(int n);   // channel number 1..12
  void splitDelayCode(int n);  // channel number 1..12
  void splitEqFreqCode(int band);
  void splitEqGainCode(int band);
  void splitCrossoverFreqCode(int crossover);

  // A transfer takes the line: the meter poll, the slot scan and the reply
  // watchdog stop. A frame picked just before still goes out, but its write
  // restarts nothing.
  void takeLine();
  // The frame picked before the line was taken is not yet out.
  bool framePicked() const { return timers_.frameWrite.enabled(); }
  // Lets pollRestart start the poll and the scan again; starts neither.
  void giveBackLine() { model_.link.lineTaken = false; }
  // Gives the line back and runs the scan (and the poll) again, unless a frame in
  // flight will restart both once written.
  void giveBackLineAndResume(bool withPoll);

  void meterPollFired();
  void sendScanFired();
  void frameWriteFired();
  void pollRestartFired();

  // The last frame built for a slot; empty for an unused slot or one never built.
  const Bytes& slotFrame(int slot) const;
  // Some marked slot holds a frame the scan will send.
  bool anyFrameToSend() const;
  const CodeGroups& codeGroups() const { return codeGroups_; }

 private:
  void store(int slot, Bytes frame, bool waits = false);
  bool waitsForPick(int slot) const;

  Model& model_;
  LinkTimers& timers_;
  Writer write_;
  CodeGroups codeGroups_;
  OneBased<Bytes, kPendingSlots> buffers_;
  OneBased<bool, kPendingSlots> waitsForPick_;
};

}  // namespace z9k
