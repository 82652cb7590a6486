/*
 * Pins the raw frame layout byte by byte, for whole frames, for headers left open without the
 * closing F7, and for fixed-width text.
 */
#include "device/link/frames.h"

#include <gtest/gtest.h>

namespace z9k {
namespace {

using frames::Command;

TEST(Frames, WrapHeaderDeviceIdCommandPayloadAndEnd) {
  EXPECT_EQ(frames::build(0, Command::Identity),
            (Bytes{0xF0, 0x00, 0x01, 0x2A, 0x03, 0x00, 0xA0, 0xF7}));
  // A device id above 127 travels unchanged; payload values give their low byte.
  EXPECT_EQ(frames::build(200, Command::Gain, {11, 0x41, 0x116}),
            (Bytes{0xF0, 0x00, 0x01, 0x2A, 0x03, 0xC8, 0x06, 0x0B, 0x41, 0x16, 0xF7}));
  EXPECT_EQ(frames::buildHeader(254, Command::PresetWrite, {29}),
            (Bytes{0xF0, 0x00, 0x01, 0x2A, 0x03, 0xFE, 0x7F, 0x1D}));
}

TEST(Frames, PaddedTextIsCutOrFilledWithZeroBytes) {
  Bytes f;
  // Both calls append to one buffer: "ab" in 4 gains two zeros, while "abcdef" in 3 becomes "abc"
  // with no terminator.
  frames::appendPadded(f, "ab", 4);
  frames::appendPadded(f, "abcdef", 3);
  EXPECT_EQ(f, (Bytes{'a', 'b', 0, 0, 'a', 'b', 'c'}));
}

}  // namespace
}  // namespace z9k
