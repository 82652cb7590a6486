#include "sim/program_image.h"

#include <algorithm>
#include <stdexcept>

namespace z9k::sim {
namespace {

// Indexed by the numeric value of Field, so rows must keep the enum's order. Each row starts where
// the one before ends, as in 208 + 6 * 72 = 640, and the last ends at 654 + 6 = 660, the image
// size.
constexpr FieldLayout kLayout[] = {
    {0, 1, 20},    // name
    {20, 1, 8},    // route source
    {28, 1, 4},    // route reserved
    {32, 1, 2},    // polarity masks
    {34, 1, 2},    // mute masks
    {36, 2, 12},   // gains
    {60, 1, 16},   // reserved block
    {76, 4, 12},   // limiters
    {124, 3, 12},  // delays
    {160, 3, 16},  // crossovers
    {208, 6, 72},  // EQ bands
    {640, 1, 12},  // band enables
    {652, 1, 1},   // lock byte
    {653, 1, 1},   // program number
    {654, 1, 6},   // password
};

std::uint8_t low8(int v) {
  return static_cast<std::uint8_t>(v & 0xFF);
}

// Code 147 is stored as 73 and 0x40, and joins back as 73 * 2 + 1. Codes above 511 lose their high
// bits in low8().
void setFrequency(ProgramImage& image, std::size_t at, int code) {
  image[at] = low8(code >> 1);
  image[at + 1] = (code & 1) ? 0x40 : 0x00;
}

int joinFrequency(const ProgramImage& image, std::size_t at) {
  return image[at] * 2 + (image[at + 1] == 0x40 ? 1 : 0);
}

// Code 8200 is stored as 64 and 8, since 64 * 128 + 8 = 8200. The first byte keeps 8 bits, so
// 32767 is the largest code that survives.
void setPair(ProgramImage& image, std::size_t at, int code) {
  image[at] = low8(code >> 7);
  image[at + 1] = low8(code & 0x7F);
}

int joinPair(const ProgramImage& image, std::size_t at) {
  return image[at] * 128 + (image[at + 1] & 0x7F);
}

}  // namespace

FieldLayout layoutOf(Field field) {
  return kLayout[static_cast<int>(field)];
}

std::size_t offsetOf(Field field, int index) {
  FieldLayout l = layoutOf(field);
  // Tested before the cast below, which would turn a negative index into a huge offset. Channel 5
  // of the gains gives 36 + 2 * 5 = 46.
  if (index < 0 || index >= l.count) throw std::out_of_range("image field index");
  return l.first + l.stride * static_cast<std::size_t>(index);
}

void setName(ProgramImage& image, std::string_view name) {
  std::size_t at = offsetOf(Field::Name);
  for (std::size_t i = 0; i < 20; ++i)
    image[at + i] = i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0;
}

void setGainCode(ProgramImage& image, int channel, int code) {
  setPair(image, offsetOf(Field::Gain, channel), code);
}

void setDelaySamples(ProgramImage& image, int channel, int samples) {
  std::size_t at = offsetOf(Field::Delay, channel);
  image[at] = low8(samples >> 14);
  image[at + 1] = low8((samples >> 7) & 0x7F);
  image[at + 2] = low8(samples & 0x7F);
}

void setCrossoverFreqCode(ProgramImage& image, int filter, int code) {
  setFrequency(image, offsetOf(Field::Crossover, filter), code);
}

void setEqFreqCode(ProgramImage& image, int band, int code) {
  setFrequency(image, offsetOf(Field::EqBand, band), code);
}

void setEqGainCode(ProgramImage& image, int band, int code) {
  setPair(image, offsetOf(Field::EqBand, band) + 3, code);
}

std::string nameOf(const ProgramImage& image) {
  auto first = image.begin() + static_cast<std::ptrdiff_t>(offsetOf(Field::Name));
  return std::string(first, std::find(first, first + 20, std::uint8_t{0}));
}

int gainCode(const ProgramImage& image, int channel) {
  return joinPair(image, offsetOf(Field::Gain, channel));
}

int delaySamples(const ProgramImage& image, int channel) {
  std::size_t at = offsetOf(Field::Delay, channel);
  return image[at] * 16384 + (image[at + 1] & 0x7F) * 128 + (image[at + 2] & 0x7F);
}

int crossoverFreqCode(const ProgramImage& image, int filter) {
  return joinFrequency(image, offsetOf(Field::Crossover, filter));
}

int eqFreqCode(const ProgramImage& image, int band) {
  return joinFrequency(image, offsetOf(Field::EqBand, band));
}

int eqGainCode(const ProgramImage& image, int band) {
  return joinPair(image, offsetOf(Field::EqBand, band) + 3);
}

ProgramImage defaultProgram() {
  constexpr int kUnityGain = 8192;                            // 0.0 dB
  constexpr int kBandFreq[6] = {60, 90, 120, 147, 180, 210};  // 147 is 1 kHz
  ProgramImage image{};
  setName(image, "Default");
  for (int n = 0; n < 8; ++n) image[offsetOf(Field::RouteSource, n)] = n < 6 ? 0 : 3;
  for (int c = 0; c < 12; ++c) {
    setGainCode(image, c, kUnityGain);
    std::size_t lim = offsetOf(Field::Limiter, c);
    image[lim + limiter::kThreshold] = 64;  // 0 dB
    image[lim + limiter::kAttack] = 2;
    image[lim + limiter::kRelease] = 2;
    setDelaySamples(image, c, 0);
    image[offsetOf(Field::BandEnable, c)] = 0x3F;
  }
  // High-pass filters at the bottom of the range, low-pass at the top.
  for (int k = 0; k < 16; ++k) setCrossoverFreqCode(image, k, k % 2 == 0 ? 10 : 255);
  for (int b = 0; b < 72; ++b) {
    setEqFreqCode(image, b, kBandFreq[b % 6]);
    image[offsetOf(Field::EqBand, b) + eq::kQIndex] = 30;
    setEqGainCode(image, b, kUnityGain);
  }
  image[offsetOf(Field::PresetNumber)] = 1;
  for (int i = 0; i < 6; ++i) image[offsetOf(Field::Password, i)] = '0';
  return image;
}

ProgramImage defaultStoredProgram(int slot) {
  ProgramImage image = defaultProgram();
  setName(image, "Program " + std::to_string(slot + 1));
  image[offsetOf(Field::PresetNumber)] = static_cast<std::uint8_t>(slot + 1);
  return image;
}

}  // namespace z9k::sim
