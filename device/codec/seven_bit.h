// Codes carried in 7-bit groups on the wire and in program images: splitting gains,
// delays and frequency codes into their groups and joining received groups again.
#pragma once

namespace z9k::codec {

struct SevenBitPair {
  int high;  // code >> 7
  int low;   // code & 0x7F
};
SevenBitPair splitSevenBitPair(int code);
// high x 128 + (low & 0x7F): the high byte keeps all its bits, the low one loses bit 7.
int joinSevenBitPair(int high, int low);

struct DelayGroups {
  int high;  // samples >> 14
  int mid;   // (samples >> 7) & 0x7F
  int low;   // samples & 0x7F
};
DelayGroups splitDelayGroups(int samples);
int joinDelayGroups(int high, int mid, int low);

struct FrequencyHalves {
  int high;     // code >> 1
  int oddFlag;  // bit 0 of the code, carried as 0x40
};
FrequencyHalves splitFrequencyCode(int code);
// Only a flag of exactly 0x40 adds the odd bit.
int joinFrequencyCode(int high, int flag);

}  // namespace z9k::codec
