// The codec's constant tables and the code ranges built on them: gains, frequencies,
// bandwidths and Qs as the processor steps them, and the metre and foot factors.
#pragma once

#include <array>
#include <string_view>

namespace z9k::codec {

inline constexpr double kMsPerMetre = 2.9034;
inline constexpr double kFeetPerMetre = 3.281;

// kGainTable[c - kGainCodeFirst] is the dB value of gain code c: -40.0 .. +20.0 in 0.1 dB.
inline constexpr int kGainTableSize = 601;
inline constexpr int kGainCodeFirst = 7792;
inline constexpr int kChannelGainCodeMin = 7792;  // -40.0 dB
inline constexpr int kChannelGainCodeMax = 8312;  // +12.0 dB
inline constexpr int kEqGainCodeMin = 7892;       // -30.0 dB
inline constexpr int kEqGainCodeMax = 8342;       // +15.0 dB
extern const std::array<double, kGainTableSize> kGainTable;

// kFrequencyTable[k - kFrequencyCodeFirst] is the frequency of code k in Hz. Codes 10
// (1 Hz) and 255 (60000 Hz) are the crossovers' "off" ends; bands use 11..254.
inline constexpr int kFrequencyTableSize = 246;
inline constexpr int kFrequencyCodeFirst = 10;
inline constexpr int kFrequencyCodeLast = 255;
inline constexpr int kEqFreqCodeMin = 11;   // 19.7 Hz
inline constexpr int kEqFreqCodeMax = 254;  // 21900 Hz
extern const std::array<double, kFrequencyTableSize> kFrequencyTable;

// Indexed by Q index 0..78: bandwidth in octaves (increasing) and Q (decreasing).
inline constexpr int kQTableSize = 79;
inline constexpr int kQIndexMax = 78;
extern const std::array<double, kQTableSize> kBandwidthTable;
extern const std::array<double, kQTableSize> kQTable;

// kNibbleBits[d] is d as four binary digits, most significant first.
extern const std::array<std::string_view, 16> kNibbleBits;

}  // namespace z9k::codec
