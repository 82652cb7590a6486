#include "device/codec/tables.h"

namespace z9k::codec {
namespace {

// Each entry is the double nearest to its one-decimal value; dividing the integer
// gets that directly, where a running sum drifts.
constexpr std::array<double, kGainTableSize> makeGainTable() {
  std::array<double, kGainTableSize> table{};
  for (int i = 0; i < kGainTableSize; ++i) table[i] = (i - 400) / 10.0;
  return table;
}

// The nearest-entry searches stop at the first entry past the value, so the tables
// must be strictly monotonic.
template <std::size_t N>
constexpr bool strictlyMonotonic(const std::array<double, N>& table, bool increasing) {
  for (std::size_t i = 1; i < N; ++i) {
    if (increasing ? !(table[i - 1] < table[i]) : !(table[i - 1] > table[i])) return false;
  }
  return true;
}

// Frequencies in Hz as the processor steps them, ten per row headed by the first code;
// the irregular steps are the device's.
constexpr std::array<double, kFrequencyTableSize> kFrequencies = {
    // clang-format off
    /*  10 */ 1, 19.7, 20.3, 20.9, 21.5, 22.1, 22.7, 23.4, 24.1, 24.8,
    /*  20 */ 25.5, 26.3, 27, 27.8, 28.7, 29.5, 30.4, 31.3, 32.2, 33.1,
    /*  30 */ 34.1, 35.1, 36.1, 37.2, 38.3, 39.4, 40.5, 41.7, 42.9, 44.2,
    /*  40 */ 45.5, 46.8, 48.2, 49.6, 51.1, 52.6, 54.1, 55.7, 57.3, 59,
    /*  50 */ 60.7, 62.5, 64.3, 66.2, 68.2, 70.2, 72.2, 74.3, 76.5, 78.7,
    /*  60 */ 81.1, 83.4, 85.9, 88.4, 91, 93.6, 96.4, 99.2, 102, 105,
    /*  70 */ 108, 111, 115, 118, 121, 125, 129, 132, 136, 140,
    /*  80 */ 144, 149, 153, 158, 162, 167, 172, 179, 182, 187,
    /*  90 */ 193, 198, 204, 210, 216, 223, 229, 236, 243, 250,
    /* 100 */ 257, 265, 273, 281, 289, 297, 306, 315, 324, 334,
    /* 110 */ 344, 354, 364, 375, 386, 397, 409, 420, 433, 445,
    /* 120 */ 459, 472, 486, 500, 515, 530, 545, 561, 578, 595,
    /* 130 */ 612, 630, 648, 667, 687, 707, 728, 749, 771, 794,
    /* 140 */ 817, 841, 866, 891, 917, 944, 972, 1000, 1030, 1060,
    /* 150 */ 1090, 1123, 1155, 1190, 1224, 1260, 1297, 1335, 1374, 1414,
    /* 160 */ 1456, 1498, 1542, 1587, 1634, 1682, 1731, 1782, 1834, 1888,
    /* 170 */ 1943, 2000, 2059, 2119, 2181, 2245, 2311, 2378, 2448, 2520,
    /* 180 */ 2594, 2670, 2748, 2828, 2911, 2997, 3084, 3175, 3268, 3364,
    /* 190 */ 3462, 3564, 3668, 3776, 3886, 4000, 4117, 4238, 4362, 4490,
    /* 200 */ 4621, 4757, 4896, 5040, 5187, 5339, 5496, 5657, 5823, 5993,
    /* 210 */ 6169, 6350, 6536, 6727, 6924, 7127, 7336, 7551, 7772, 8000,
    /* 220 */ 8234, 8476, 8724, 8980, 9243, 9514, 9792, 10000, 10300, 10600,
    /* 230 */ 10900, 11300, 11600, 11900, 12300, 12600, 13000, 13400, 13800, 14200,
    /* 240 */ 14600, 15100, 15500, 16000, 16400, 16900, 17400, 17900, 18400, 19000,
    /* 250 */ 19500, 20100, 20700, 21300, 21900, 60000,
    // clang-format on
};

// Bandwidth in octaves and Q of each Q index, rows headed by the first index.
constexpr std::array<double, kQTableSize> kBandwidths = {
    // clang-format off
    /*   0 */ 0.016, 0.018, 0.02, 0.022, 0.025, 0.028, 0.031, 0.035, 0.039, 0.044,
    /*  10 */ 0.05, 0.056, 0.063, 0.07, 0.079, 0.088, 0.099, 0.111, 0.125, 0.132,
    /*  20 */ 0.14, 0.149, 0.157, 0.167, 0.177, 0.187, 0.198, 0.21, 0.223, 0.236,
    /*  30 */ 0.25, 0.265, 0.281, 0.298, 0.315, 0.333, 0.353, 0.375, 0.397, 0.42,
    /*  40 */ 0.446, 0.472, 0.5, 0.529, 0.562, 0.595, 0.629, 0.667, 0.709, 0.752,
    /*  50 */ 0.794, 0.84, 0.893, 0.943, 1, 1.06, 1.12, 1.19, 1.26, 1.33,
    /*  60 */ 1.4, 1.49, 1.58, 1.69, 1.78, 1.88, 2, 2.12, 2.22, 2.38,
    /*  70 */ 2.5, 2.7, 2.85, 3.03, 3.22, 3.33, 3.57, 3.84, 4,
    // clang-format on
};

constexpr std::array<double, kQTableSize> kQs = {
    // clang-format off
    /*   0 */ 92.302, 82.534, 73.27, 65.28, 58.172, 51.839, 46.165, 41.137, 36.643, 32.646,
    /*  10 */ 29.085, 25.909, 23.081, 20.558, 18.32, 16.314, 14.54, 12.947, 11.538, 10.884,
    /*  20 */ 10.279, 9.704, 9.155, 8.634, 8.16, 7.697, 7.266, 6.864, 6.472, 6.111,
    /*  30 */ 5.764, 5.445, 5.128, 4.839, 4.564, 4.319, 4.072, 3.842, 3.624, 3.422,
    /*  40 */ 3.219, 3.045, 2.871, 2.711, 2.552, 2.407, 2.276, 2.145, 2.014, 1.897,
    /*  50 */ 1.795, 1.693, 1.59, 1.502, 1.414, 1.326, 1.252, 1.179, 1.104, 1.045,
    /*  60 */ 0.985, 0.924, 0.865, 0.804, 0.758, 0.713, 0.667, 0.621, 0.589, 0.542,
    /*  70 */ 0.511, 0.463, 0.431, 0.399, 0.366, 0.35, 0.317, 0.283, 0.267,
    // clang-format on
};

static_assert(strictlyMonotonic(kFrequencies, true));
static_assert(strictlyMonotonic(kBandwidths, true));
static_assert(strictlyMonotonic(kQs, false));

}  // namespace

constinit const std::array<double, kGainTableSize> kGainTable = makeGainTable();
constinit const std::array<double, kFrequencyTableSize> kFrequencyTable = kFrequencies;
constinit const std::array<double, kQTableSize> kBandwidthTable = kBandwidths;
constinit const std::array<double, kQTableSize> kQTable = kQs;

constinit const std::array<std::string_view, 16> kNibbleBits = {
    "0000", "0001", "0010", "0011", "0100", "0101", "0110", "0111",
    "1000", "1001", "1010", "1011", "1100", "1101", "1110", "1111"};

}  // namespace z9k::codec
