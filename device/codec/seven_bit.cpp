/*
 * Shifts and masks cut a code into 7-bit groups, and weighted sums rebuild it.
 */
#include "device/codec/seven_bit.h"

namespace z9k::codec {

SevenBitPair splitSevenBitPair(int code) {
  return {code >> 7, code & 0x7F};
}

int joinSevenBitPair(int high, int low) {
  return high * 128 + (low & 0x7F);
}

DelayGroups splitDelayGroups(int samples) {
  return {samples >> 14, (samples >> 7) & 0x7F, samples & 0x7F};
}

// 48000 samples split into 2, 119 and 0, and 2 x 16384 + 119 x 128 gives 48000 again.
int joinDelayGroups(int high, int mid, int low) {
  return high * 16384 + (mid & 0x7F) * 128 + (low & 0x7F);
}

FrequencyHalves splitFrequencyCode(int code) {
  return {code >> 1, (code & 1) != 0 ? 0x40 : 0};
}

int joinFrequencyCode(int high, int flag) {
  return high * 2 + (flag == 0x40 ? 1 : 0);
}

}  // namespace z9k::codec
