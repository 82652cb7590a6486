/*
 * Compares each message builder's output with a frame written out as hex text. A table pairs a
 * small build function with its expected bytes, and one test runs the whole table for several
 * device ids, with hexBytes putting the id in place of "ID". Builders that take DeviceSettings
 * share one set of sample values. A separate test covers bulk images, which follow a header that
 * has no F7 of its own and so must bring the closing byte themselves.
 */
#include "device/link/message_builders.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/device/link/hex_bytes.h"

namespace z9k {
namespace {

using frames::Command;
using test::hexBytes;

// Values differ from byte to byte so that a swapped or shifted field shows up in the expected
// route and band enable frames.
DeviceSettings routeSettings() {
  DeviceSettings s;
  s.routeSource = {0, 1, 2, 3, 4, 5, 6, 7};
  s.routeReservedBytes = {9, 9, 9, 9};  // never sent back
  s.polarityMask = {0x21, 0x0F};
  s.muteMask = {0x10, 0x3F};
  // Counts down from 3F for channel 0 to 34 for channel 11, with a zero at channel 3 to show that
  // an empty mask still takes its place in the frame.
  for (int c = 0; c < kChannels; ++c) s.bandEnableMask[std::size_t(c)] = c == 3 ? 0 : 63 - c;
  return s;
}

// The id stays a parameter of build and a placeholder in expected, so one row serves every id
// tried.
struct FrameCase {
  const char* name;
  std::function<Bytes(int id)> build;
  const char* expected;
};

// Wide values arrive already split. A gain is high * 128 + low: 41 16 is 65 * 128 + 22 = 8342. The
// delay has three such digits: 02 77 00 is 2 * 16384 + 119 * 128 = 48000. A frequency code is
// halved, with 40 marking an odd one: 147 gives 49 40. Names fill 20 bytes and passwords 8.
const FrameCase kFrames[] = {
    {"identity", [](int id) { return messages::request(id, Command::Identity); },
     "F0 00 01 2A 03 ID A0 F7"},
    {"meter poll", [](int id) { return messages::request(id, Command::MeterPoll); },
     "F0 00 01 2A 03 ID 00 F7"},
    {"program", [](int id) { return messages::request(id, Command::ProgramRequest); },
     "F0 00 01 2A 03 ID 01 F7"},
    {"names", [](int id) { return messages::request(id, Command::PresetNamesRequest); },
     "F0 00 01 2A 03 ID 03 F7"},
    // 0.0 dB of In A; +15.0 dB would be 41 16, -40.0 dB 3C 70.
    {"gain", [](int id) { return messages::gainMessage(id, 0, 0x40, 0x00); },
     "F0 00 01 2A 03 ID 06 00 40 00 F7"},
    // 48000 samples on Out 8.
    {"delay", [](int id) { return messages::delayMessage(id, 11, 0x02, 0x77, 0x00); },
     "F0 00 01 2A 03 ID 08 0B 02 77 00 F7"},
    // The auxiliary byte travels unmasked.
    {"limiter", [](int id) { return messages::limiterMessage(id, 4, 20, 0x9C, 6, 3); },
     "F0 00 01 2A 03 ID 0A 04 14 9C 06 03 F7"},
    // Band 71, code 147 (1000 Hz) as 49 40, Q 78, +15.0 dB, HS12.
    {"eq band",
     [](int id) { return messages::eqBandMessage(id, 71, 0x49, 0x40, 78, 0x41, 0x16, 4); },
     "F0 00 01 2A 03 ID 07 47 49 40 4E 41 16 04 F7"},
    // Out 8 low-pass at code 255 as 7F 40.
    {"crossover", [](int id) { return messages::crossoverMessage(id, 15, 0x7F, 0x40, 9); },
     "F0 00 01 2A 03 ID 09 0F 7F 40 09 F7"},
    {"route", [](int id) { return messages::routeMessage(id, routeSettings()); },
     "F0 00 01 2A 03 ID 0B 00 01 02 03 04 05 06 07 00 00 00 00 21 0F 10 3F F7"},
    {"band enable", [](int id) { return messages::bandEnableMessage(id, routeSettings()); },
     "F0 00 01 2A 03 ID 18 3F 3E 3D 00 3B 3A 39 38 37 36 35 34 F7"},
    {"preset save", [](int id) { return messages::presetSaveMessage(id, 29, "Hall\xE9"); },
     "F0 00 01 2A 03 ID 0C 1D 48 61 6C 6C E9 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 F7"},
    {"preset save, long name cut",
     [](int id) { return messages::presetSaveMessage(id, 0, "ABCDEFGHIJKLMNOPQRSTUVW"); },
     "F0 00 01 2A 03 ID 0C 00 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50 51 52 53 54 F7"},
    {"dump request", [](int id) { return messages::presetDumpRequestMessage(id, 17); },
     "F0 00 01 2A 03 ID 0E 11 F7"},
    {"recall", [](int id) { return messages::presetRecallMessage(id, 5, 1); },
     "F0 00 01 2A 03 ID 15 05 01 F7"},
    {"lock", [](int id) { return messages::lockMessage(id, "abc123"); },
     "F0 00 01 2A 03 ID 16 61 62 63 31 32 33 00 00 F7"},
    {"unlock", [](int id) { return messages::unlockMessage(id, "abc123"); },
     "F0 00 01 2A 03 ID 17 61 62 63 31 32 33 00 00 F7"},
    {"password change", [](int id) { return messages::passwordChangeMessage(id, "zzzzzz"); },
     "F0 00 01 2A 03 ID 19 7A 7A 7A 7A 7A 7A 00 00 F7"},
    {"program write header", [](int id) { return messages::programWriteHeader(id); },
     "F0 00 01 2A 03 ID 05"},
    {"preset write header", [](int id) { return messages::presetWriteHeader(id, 29); },
     "F0 00 01 2A 03 ID 7F 1D"},
};

TEST(MessageBuilders, EveryOutgoingFrameHasItsExactBytes) {
  // 200 and 254 do not fit in seven bits, so a builder that masked the id would fail here.
  for (int id : {0, 200, 254}) {
    for (const FrameCase& c : kFrames) {
      EXPECT_EQ(c.build(id), hexBytes(c.expected, id)) << c.name << ", id " << id;
    }
  }
}

TEST(MessageBuilders, AnImageTravelsUnchangedAndThenF7) {
  Bytes image(660);
  // The product wraps at 256 and runs through every byte value, F7 included: 145 * 7 = 1015 leaves
  // 0xF7. The image is therefore shown to pass without escaping.
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = std::uint8_t(i * 7);
  Bytes sent = messages::imageWrite(image);
  // Must stop the test on a mismatch, because std::equal below would read past the end of a
  // shorter result.
  ASSERT_EQ(sent.size(), 661u);
  EXPECT_TRUE(std::equal(image.begin(), image.end(), sent.begin()));
  EXPECT_EQ(sent.back(), 0xF7);
}

}  // namespace
}  // namespace z9k
