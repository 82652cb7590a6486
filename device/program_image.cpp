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
constexpr std::size_t kGainAt = 36, kGainStride = 2;
constexpr std::size_t kLimiterAt = 76, kLimiterStride = 4;
constexpr std::size_t kDelayAt = 124, kDelayStride = 3;
constexpr std::size_t kCrossoverAt = 160, kCrossoverStride = 3;
constexpr std::size_t kEqBandAt = 208, kEqBandStride = 6;
constexpr std::size_t kBandEnableAt = 640;
constexpr std::size_t kLockedAt = 652;
constexpr std::size_t kPresetNumberAt = 653;
constexpr std::size_t kPasswordAt = 654;

template <class Array>
void StoreRun(Array& to, const ProgramImageBytes& image, std::size_t first) {
  for (std::size_t i = 0; i < to.size(); ++i) to[i] = image[first + i];
}

}  // namespace

void DecodeProgramImage(Model& model, const ProgramImageBytes& image) {
  // First, so that no handler the refresh runs queues anything.
  model.link.PortOpen = false;
  DeviceSettings& s = model.settings;

  s.ProgramName.assign(image.begin() + kNameAt, image.begin() + kNameAt + kNameSize);
  StoreRun(s.RouteSource, image, kRouteSourceAt);
  StoreRun(s.ReceivedRouteSource, image, kRouteSourceAt);
  StoreRun(s.RouteReservedBytes, image, kRouteReservedAt);
  StoreRun(s.PolarityMask, image, kPolarityMaskAt);
  StoreRun(s.MuteMask, image, kMuteMaskAt);

  for (std::size_t c = 0; c < kChannels; ++c) {
    const std::size_t at = kGainAt + kGainStride * c;
    s.ChannelGainCode[c + 1] = codec::JoinSevenBitPair(image[at], image[at + 1]);
  }
  for (std::size_t c = 0; c < kChannels; ++c) {
    const std::size_t at = kLimiterAt + kLimiterStride * c;
    s.LimiterThreshold[c] = image[at];
    s.limiterOpaqueByte[c] = image[at + 1];
    s.LimiterAttack[c] = image[at + 2];
    s.LimiterRelease[c] = image[at + 3];
  }
  for (std::size_t c = 0; c < kChannels; ++c) {
    const std::size_t at = kDelayAt + kDelayStride * c;
    s.DelaySamples[c + 1] = codec::JoinDelayGroups(image[at], image[at + 1], image[at + 2]);
  }
  for (std::size_t k = 0; k < kCrossovers; ++k) {
    const std::size_t at = kCrossoverAt + kCrossoverStride * k;
    s.CrossoverFreqCode[k] = codec::JoinFrequencyCode(image[at], image[at + 1]);
    s.CrossoverType[k] = image[at + 2];
  }
  for (std::size_t b = 0; b < kBands; ++b) {
    const std::size_t at = kEqBandAt + kEqBandStride * b;
    s.EqFreqHigh[b] = image[at];
    s.EqFreqOddFlag[b] = image[at + 1];
    s.EqQIndex[b] = image[at + 2];
    s.EqGainHigh[b] = image[at + 3];
    s.EqGainLow[b] = image[at + 4];
    s.EqBandType[b] = image[at + 5];
  }
  StoreRun(s.BandEnableMask, image, kBandEnableAt);
}

void NormaliseProgramImage(Model& model) {
  DeviceSettings& s = model.settings;
  for (int b = 0; b < kBands; ++b)
    s.EqFreqCode[b] = codec::JoinFrequencyCode(s.EqFreqHigh[b], s.EqFreqOddFlag[b]);
  for (int b = 0; b < kBands; ++b)
    s.EqGainCode[b] = codec::JoinSevenBitPair(s.EqGainHigh[b], s.EqGainLow[b]);
  for (int& code : s.CrossoverFreqCode)
    code = std::clamp(code, codec::kFrequencyCodeFirst, codec::kFrequencyCodeLast);
  for (int b = 0; b < kBands; ++b) {
    s.EqFreqCode[b] = std::clamp(s.EqFreqCode[b], codec::kEqFreqCodeMin, codec::kEqFreqCodeMax);
    s.EqQIndex[b] = std::clamp(s.EqQIndex[b], 0, codec::kQIndexMax);
    s.EqGainCode[b] = std::clamp(s.EqGainCode[b], codec::kEqGainCodeMin, codec::kEqGainCodeMax);
    // The type list has no upper bound to clamp to.
    s.EqBandType[b] = std::max(s.EqBandType[b], 0);
  }
}

ImageTailEffects DecodeImageTail(Model& model, const ProgramImageBytes& image, ImageSource source) {
  DeviceSettings& s = model.settings;
  s.DeviceLocked = image[kLockedAt];
  ImageTailEffects effects;
  if (source == ImageSource::kFile) return effects;

  // Only exactly 1 locks; anything else leaves a showing lock screen in place.
  effects.showLockScreen = s.DeviceLocked == 1;
  s.PresetNumber = image[kPresetNumberAt];
  effects.presetLabel = "User define " + std::to_string(s.PresetNumber);
  StoreRun(s.DevicePassword, image, kPasswordAt);
  return effects;
}

ImageTailEffects TakeInProgramImage(Model& model, const ProgramImageBytes& image,
                                    ImageSource source,
                                    const std::function<void()>& refreshFirstHalf,
                                    const std::function<void()>& refreshSecondHalf) {
  DecodeProgramImage(model, image);
  if (refreshFirstHalf) refreshFirstHalf();
  NormaliseProgramImage(model);
  if (refreshSecondHalf) refreshSecondHalf();
  return DecodeImageTail(model, image, source);
}

}  // namespace z9k
