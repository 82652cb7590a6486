// Where each parameter's frame waits in the send queue. The queue sends the
// lowest marked slot first, so this order is also the order changes go out in.
#pragma once

#include "device/settings_model.h"

namespace z9k {

inline constexpr int kFirstGainSlot = 1;         // channels 0..11: slots 1..12
inline constexpr int kFirstDelaySlot = 13;       // channels 0..11: slots 13..24
inline constexpr int kFirstLimiterSlot = 25;     // outputs 1..8: slots 25..32
inline constexpr int kRouteSlot = 33;            // sources, polarity and mute masks
inline constexpr int kBandEnableSlot = 34;       // the bypass masks of every channel
inline constexpr int kFirstEqBandSlot = 41;      // bands 0..71: slots 41..112
inline constexpr int kFirstCrossoverSlot = 120;  // filters 0..15: slots 120..135
// A program taken in supersedes whatever was queued up to here; slots past it
// are left alone.
inline constexpr int kProgramSlots = 150;

constexpr int gainSlot(int channel) {
  return kFirstGainSlot + channel;
}
constexpr int delaySlot(int channel) {
  return kFirstDelaySlot + channel;
}
constexpr int limiterSlot(int output) {
  return kFirstLimiterSlot + output - 1;
}
constexpr int eqBandSlot(int band) {
  return kFirstEqBandSlot + band;
}
constexpr int crossoverSlot(int crossover) {
  return kFirstCrossoverSlot + crossover;
}

static_assert(gainSlot(kChannels - 1) < kFirstDelaySlot);
static_assert(delaySlot(kChannels - 1) < kFirstLimiterSlot);
static_assert(limiterSlot(kOutputs) < kRouteSlot && kRouteSlot < kBandEnableSlot);
static_assert(kBandEnableSlot < kFirstEqBandSlot);
static_assert(eqBandSlot(kBands - 1) < kFirstCrossoverSlot);
static_assert(crossoverSlot(kCrossovers - 1) <= kProgramSlots && kProgramSlots <= kPendingSlots);

}  // namespace z9k
