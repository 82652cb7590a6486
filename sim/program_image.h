// The 660-byte program image as the processor keeps it: the field layout, the
// default program, and helpers to write or read fields the way the wire carries them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace z9k::sim {

inline constexpr std::size_t kImageSize = 660;
inline constexpr int kStoredPrograms = 30;
using ProgramImage = std::array<std::uint8_t, kImageSize>;

// The image's fields in image order; each has `count` entries of `stride` bytes.
enum class Field {
  Name,           // 20 bytes, zero-filled
  RouteSource,    // Out 1..8: 0 A .. 6 ALL, 7 OFF
  RouteReserved,  // 4 bytes
  PolarityMask,   // 2 masks
  MuteMask,       // 2 masks
  Gain,           // 12 channels: code >> 7, code & 0x7F
  ReservedBlock,  // 16 bytes
  Limiter,        // 12 channels: threshold, aux, attack, release
  Delay,          // 12 channels: v >> 14, (v >> 7) & 0x7F, v & 0x7F
  Crossover,      // 16 filters: code >> 1, odd flag 0x40, type
  EqBand,         // 72 bands: code >> 1, odd flag, Q, gain >> 7, gain & 0x7F, type
  BandEnable,     // 12 masks
  Locked,
  PresetNumber,
  Password,  // 6 characters
};

struct FieldLayout {
  std::size_t first;
  std::size_t stride;
  int count;
};
FieldLayout layoutOf(Field field);

// Offset of entry `index` of a field; throws std::out_of_range past its count.
std::size_t offsetOf(Field field, int index = 0);

// Byte positions inside one entry of the multi-byte fields.
namespace limiter {
inline constexpr std::size_t kThreshold = 0, kAux = 1, kAttack = 2, kRelease = 3;
}
namespace crossover {
inline constexpr std::size_t kType = 2;
}
namespace eq {
inline constexpr std::size_t kQIndex = 2, kType = 5;
}

// Writers split a value as the wire does and store the low 8 bits of each group.
void setName(ProgramImage& image, std::string_view name);
void setGainCode(ProgramImage& image, int channel, int code);
void setDelaySamples(ProgramImage& image, int channel, int samples);
void setCrossoverFreqCode(ProgramImage& image, int filter, int code);
void setEqFreqCode(ProgramImage& image, int band, int code);
void setEqGainCode(ProgramImage& image, int band, int code);

// Readers join the groups as the editor's decoder does: lower groups lose bit 7,
// a frequency is odd only for a flag of exactly 0x40; nothing is clamped.
std::string nameOf(const ProgramImage& image);  // up to the first zero byte
int gainCode(const ProgramImage& image, int channel);
int delaySamples(const ProgramImage& image, int channel);
int crossoverFreqCode(const ProgramImage& image, int filter);
int eqFreqCode(const ProgramImage& image, int band);
int eqGainCode(const ProgramImage& image, int band);

// A flat, in-range program: 0 dB everywhere, no delay, every band a flat PEQ,
// open crossovers, unlocked; Out 1..6 take source A and Out 7 and 8 source 3.
ProgramImage defaultProgram();
// Stored program `slot` (0..29): the default program named "Program <slot + 1>".
ProgramImage defaultStoredProgram(int slot);

}  // namespace z9k::sim
