#include "device/program_image.h"

#include <algorithm>

#include "device/codec/seven_bit.h"
#include "device/codec/tables.h"

namespace z9k {
namespace {

// Where each field's first entry stands in the image.
constexpr std::size_t kNameAt = 0, kNameSize = 20;
constexpr std::size_t kRouteSourceAt = 20;
constexpr std::size_t kRouteReservedAt = 28;
constexpr std::size_t kPolarityMaskAt = 32;
constexpr std::size_t kMuteMaskAt = 34;
// Twelve gains of two bytes end at byte 59; the decode reads nothing from 60 to 75.
constexpr std::size_t kGainAt = 36, kGainStride = 2;
constexpr std::size_t kLimiterAt = 76, kLimiterStride = 4;
constexpr std::size_t kDelayAt = 124, kDelayStride = 3;
constexpr std::size_t kCrossoverAt = 160, kCrossoverStride = 3;
// 72 bands of six bytes fill 208 to 639, right up to the band enable bytes, so a change of stride
// or band count moves everything after it.
constexpr std::size_t kEqBandAt = 208, kEqBandStride = 6;
constexpr std::size_t kBandEnableAt = 640;
constexpr std::size_t kLockedAt = 652;
constexpr std::size_t kPresetNumberAt = 653;
constexpr std::size_t kPasswordAt = 654;

template <class Array>
void storeRun(Array& to, const ProgramImageBytes& image, std::size_t first) {
  // The destination's size decides how many bytes are read. Counting starts at 0, so a OneBased
  // array would throw on its first entry.
  for (std::size_t i = 0; i < to.size(); ++i) to[i] = image[first + i];
}

}  // namespace

void decodeProgramImage(Model& model, const ProgramImageBytes& image) {
  // First, so that no handler the refresh runs queues anything.
  model.link.portOpen = false;
  DeviceSettings& s = model.settings;

  // Takes all 20 characters, including any padding or zero bytes.
  s.programName.assign(image.begin() + kNameAt, image.begin() + kNameAt + kNameSize);
  storeRun(s.routeSource, image, kRouteSourceAt);
  // Filled from the same bytes as routeSource.
  storeRun(s.receivedRouteSource, image, kRouteSourceAt);
  storeRun(s.routeReservedBytes, image, kRouteReservedAt);
  storeRun(s.polarityMask, image, kPolarityMaskAt);
  storeRun(s.muteMask, image, kMuteMaskAt);

  for (std::size_t c = 0; c < kChannels; ++c) {
    const std::size_t at = kGainAt + kGainStride * c;
    // Gains are kept from entry 1: channel 0, at bytes 36 and 37, goes to entry 1. The limiter
    // arrays below count from 0.
    s.channelGainCode[c + 1] = codec::joinSevenBitPair(image[at], image[at + 1]);
  }
  for (std::size_t c = 0; c < kChannels; ++c) {
    const std::size_t at = kLimiterAt + kLimiterStride * c;
    s.limiterThreshold[c] = image[at];
    s.limiterOpaqueByte[c] = image[at + 1];
    s.limiterAttack[c] = image[at + 2];
    s.limiterRelease[c] = image[at + 3];
  }
  for (std::size_t c = 0; c < kChannels; ++c) {
    const std::size_t at = kDelayAt + kDelayStride * c;
    // Three groups make one delay; channel 1 reads bytes 127 to 129 into entry 2.
    s.delaySamples[c + 1] = codec::joinDelayGroups(image[at], image[at + 1], image[at + 2]);
  }
  for (std::size_t k = 0; k < kCrossovers; ++k) {
    const std::size_t at = kCrossoverAt + kCrossoverStride * k;
    s.crossoverFreqCode[k] = codec::joinFrequencyCode(image[at], image[at + 1]);
    s.crossoverType[k] = image[at + 2];
  }
  for (std::size_t b = 0; b < kBands; ++b) {
    // Band 71 starts at 208 + 6 * 71 = 634 and ends at 639.
    const std::size_t at = kEqBandAt + kEqBandStride * b;
    s.eqFreqHigh[b] = image[at];
    s.eqFreqOddFlag[b] = image[at + 1];
    s.eqQIndex[b] = image[at + 2];
    s.eqGainHigh[b] = image[at + 3];
    s.eqGainLow[b] = image[at + 4];
    s.eqBandType[b] = image[at + 5];
  }
  storeRun(s.bandEnableMask, image, kBandEnableAt);
}

void normaliseProgramImage(Model& model) {
  DeviceSettings& s = model.settings;
  // The joins must come before the clamps, which work on the joined codes. The halves themselves
  // keep their received values here.
  for (int b = 0; b < kBands; ++b)
    s.eqFreqCode[b] = codec::joinFrequencyCode(s.eqFreqHigh[b], s.eqFreqOddFlag[b]);
  for (int b = 0; b < kBands; ++b)
    s.eqGainCode[b] = codec::joinSevenBitPair(s.eqGainHigh[b], s.eqGainLow[b]);
  for (int& code : s.crossoverFreqCode)
    code = std::clamp(code, codec::kFrequencyCodeFirst, codec::kFrequencyCodeLast);
  for (int b = 0; b < kBands; ++b) {
    s.eqFreqCode[b] = std::clamp(s.eqFreqCode[b], codec::kEqFreqCodeMin, codec::kEqFreqCodeMax);
    s.eqQIndex[b] = std::clamp(s.eqQIndex[b], 0, codec::kQIndexMax);
    s.eqGainCode[b] = std::clamp(s.eqGainCode[b], codec::kEqGainCodeMin, codec::kEqGainCodeMax);
    // The type list has no upper bound to clamp to.
    s.eqBandType[b] = std::max(s.eqBandType[b], 0);
  }
}

ImageTailEffects decodeImageTail(Model& model, const ProgramImageBytes& image, ImageSource source) {
  DeviceSettings& s = model.settings;
  s.deviceLocked = image[kLockedAt];
  ImageTailEffects effects;
  if (source == ImageSource::File) return effects;

  // Only exactly 1 locks; any other byte leaves the lock screen as it was.
  effects.showLockScreen = s.deviceLocked == 1;
  s.presetNumber = image[kPresetNumberAt];
  effects.presetLabel = "User define " + std::to_string(s.presetNumber);
  storeRun(s.devicePassword, image, kPasswordAt);
  return effects;
}

ImageTailEffects takeInProgramImage(Model& model, const ProgramImageBytes& image,
                                    ImageSource source, const std::function<void()>& refreshDecoded,
                                    const std::function<void()>& refreshNormalised) {
  decodeProgramImage(model, image);
  if (refreshDecoded) refreshDecoded();
  normaliseProgramImage(model);
  if (refreshNormalised) refreshNormalised();
  return decodeImageTail(model, image, source);
}

}  // namespace z9k
