/*
 * Drives a program image through its stages and checks the model after each. The decode stores
 * plain bytes and joins the crossover, channel gain and delay codes, but leaves the EQ codes in
 * halves. The normalise step then joins the EQ codes and clamps them, the Q indexes and the
 * crossover codes. The tail, with lock, number and password, comes last and depends on the source
 * of the image. Expected values are literals or come from sim helpers that read the same image.
 */
#include "device/program_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "sim/program_image.h"

namespace z9k {
namespace {

using sim::Field;
using sim::offsetOf;

// The port starts open so that the tests can see decodeProgramImage() clear the flag.
Model startModel() {
  Model m;
  m.setStartValues();
  m.link.portOpen = true;
  return m;
}

// Takes ints so that a braced list can hold int variables such as a lock byte, which would be a
// narrowing error in a list of bytes. Each value is cut to 8 bits. The caller must keep at +
// bytes.size() inside the image.
void put(ProgramImageBytes& image, std::size_t at, const std::vector<int>& bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i)
    image[at + i] = static_cast<std::uint8_t>(bytes[i]);
}

// One joined or stored value of the model, and where its bytes stand in the image.
struct Target {
  Field field;
  std::size_t byte;  // first byte inside the field's entry
  // A lambda without captures fits this pointer. The index counts from 0 as in the image, and the
  // lambda adds any shift the model needs.
  int (*read)(const DeviceSettings&, int index);
};
const Target kCrossoverFreq{Field::Crossover, 0,
                            [](const DeviceSettings& s, int k) { return s.crossoverFreqCode[k]; }};
const Target kCrossoverType{Field::Crossover, sim::crossover::kType,
                            [](const DeviceSettings& s, int k) { return s.crossoverType[k]; }};
const Target kEqFreq{Field::EqBand, 0,
                     [](const DeviceSettings& s, int b) { return s.eqFreqCode[b]; }};
const Target kEqQ{Field::EqBand, sim::eq::kQIndex,
                  [](const DeviceSettings& s, int b) { return s.eqQIndex[b]; }};
// Byte 3 follows the frequency's high byte, its odd flag and the Q index; the two gain halves
// stand at 3 and 4.
const Target kEqGain{Field::EqBand, 3,
                     [](const DeviceSettings& s, int b) { return s.eqGainCode[b]; }};
const Target kEqType{Field::EqBand, sim::eq::kType,
                     [](const DeviceSettings& s, int b) { return s.eqBandType[b]; }};
// The model's gain and delay arrays hold channel c at c + 1, unlike the other arrays read here.
const Target kGain{Field::Gain, 0,
                   [](const DeviceSettings& s, int c) { return s.channelGainCode[c + 1]; }};
const Target kDelay{Field::Delay, 0,
                    [](const DeviceSettings& s, int c) { return s.delaySamples[c + 1]; }};

struct EdgeCase {
  const char* what;
  const Target& target;
  int index;
  // Written over the target's bytes only; the rest of the image stays the default program.
  std::vector<int> bytes;
  std::optional<int> afterDecode;  // none where the decode leaves only halves
  // Equals afterDecode where the value has no clamp, such as a crossover type of 255.
  int afterNormalise;
};

// A frequency code is its high byte times 2, plus 1 for a flag of exactly 0x40: 0x50 gives 160 or
// 161. A gain is high * 128 + (low & 0x7F): 0x41 0x16 is 8320 + 22 = 8342. A delay has two lower
// bytes of 7 bits: 0x02 0x77 0x00 is 32768 + 15232 = 48000. The high byte keeps its bit 7, so a
// joined value can pass the top of its range.
const EdgeCase kEdgeCases[] = {
    {"crossover flag 0x40 makes the code odd", kCrossoverFreq, 3, {0x50, 0x40}, 161, 161},
    {"crossover flag 0x00 keeps it even", kCrossoverFreq, 3, {0x50, 0x00}, 160, 160},
    {"crossover flag 0x01 keeps it even", kCrossoverFreq, 3, {0x50, 0x01}, 160, 160},
    {"crossover flag 0x41 keeps it even", kCrossoverFreq, 3, {0x50, 0x41}, 160, 160},
    {"crossover flag 0xC0 keeps it even", kCrossoverFreq, 15, {0x50, 0xC0}, 160, 160},
    {"crossover top of range", kCrossoverFreq, 0, {0x7F, 0x40}, 255, 255},
    {"crossover high byte 0x80 goes past 255", kCrossoverFreq, 0, {0x80, 0x40}, 257, 255},
    {"crossover high byte 0xFF", kCrossoverFreq, 15, {0xFF, 0x40}, 511, 255},
    {"crossover zero bytes", kCrossoverFreq, 1, {0x00, 0x00}, 0, 10},
    {"crossover code 9", kCrossoverFreq, 1, {0x04, 0x40}, 9, 10},
    {"crossover bottom of range", kCrossoverFreq, 1, {0x05, 0x00}, 10, 10},
    {"crossover type beyond its list", kCrossoverType, 15, {0xFF}, 255, 255},

    {"EQ flag 0x40 makes the code odd", kEqFreq, 7, {0x50, 0x40}, std::nullopt, 161},
    {"EQ flag 0x00 keeps it even", kEqFreq, 7, {0x50, 0x00}, std::nullopt, 160},
    {"EQ flag 0x01 keeps it even", kEqFreq, 7, {0x50, 0x01}, std::nullopt, 160},
    {"EQ flag 0x41 keeps it even", kEqFreq, 7, {0x50, 0x41}, std::nullopt, 160},
    {"EQ flag 0xC0 keeps it even", kEqFreq, 71, {0x50, 0xC0}, std::nullopt, 160},
    {"EQ code 11", kEqFreq, 0, {0x05, 0x40}, std::nullopt, 11},
    {"EQ code 10", kEqFreq, 0, {0x05, 0x00}, std::nullopt, 11},
    {"EQ zero bytes", kEqFreq, 0, {0x00, 0x00}, std::nullopt, 11},
    {"EQ code 254", kEqFreq, 71, {0x7F, 0x00}, std::nullopt, 254},
    {"EQ code 255", kEqFreq, 71, {0x7F, 0x40}, std::nullopt, 254},
    {"EQ high byte 0xFF", kEqFreq, 71, {0xFF, 0x40}, std::nullopt, 254},
    {"EQ gain low byte loses bit 7", kEqGain, 10, {0x40, 0x85}, std::nullopt, 8197},
    {"EQ gain top of range", kEqGain, 10, {0x41, 0x16}, std::nullopt, 8342},
    {"EQ gain one above", kEqGain, 10, {0x41, 0x17}, std::nullopt, 8342},
    {"EQ gain 0x7F 0x7F", kEqGain, 71, {0x7F, 0x7F}, std::nullopt, 8342},
    {"EQ gain high byte keeps bit 7", kEqGain, 71, {0xC0, 0x00}, std::nullopt, 8342},
    {"EQ gain bottom of range", kEqGain, 0, {0x3D, 0x54}, std::nullopt, 7892},
    {"EQ gain one below", kEqGain, 0, {0x3D, 0x53}, std::nullopt, 7892},
    {"EQ gain zero bytes", kEqGain, 0, {0x00, 0x00}, std::nullopt, 7892},
    {"EQ Q 78", kEqQ, 71, {78}, 78, 78},
    {"EQ Q 79", kEqQ, 71, {79}, 79, 78},
    {"EQ Q 255", kEqQ, 0, {255}, 255, 78},
    {"EQ Q 0", kEqQ, 0, {0}, 0, 0},
    {"EQ type above 4 has no bound", kEqType, 71, {200}, 200, 200},

    {"gain 0.0 dB", kGain, 0, {0x40, 0x00}, 8192, 8192},
    {"gain -40.0 dB", kGain, 11, {0x3C, 0x70}, 7792, 7792},
    {"gain 0xFF 0xFF is not clamped", kGain, 11, {0xFF, 0xFF}, 32767, 32767},
    {"gain low byte loses bit 7", kGain, 5, {0x40, 0x80}, 8192, 8192},
    {"delay 1000 ms", kDelay, 0, {0x02, 0x77, 0x00}, 48000, 48000},
    {"delay lower bytes lose bit 7", kDelay, 11, {0x02, 0xF7, 0x80}, 48000, 48000},
    {"delay 0xFF x 3 is not clamped", kDelay, 11, {0xFF, 0xFF, 0xFF}, 4194303, 4194303},
};

// A new image and model for each row keep one case from affecting the next.
TEST(ProgramImageDecode, EdgeCasesOfJoinsAndClamps) {
  for (const EdgeCase& e : kEdgeCases) {
    SCOPED_TRACE(e.what);
    ProgramImageBytes image = sim::defaultProgram();
    put(image, offsetOf(e.target.field, e.index) + e.target.byte, e.bytes);
    Model m = startModel();
    decodeProgramImage(m, image);
    // Rows for joined EQ codes skip this check, because the model still holds the earlier codes
    // until the normalise step.
    if (e.afterDecode) {
      EXPECT_EQ(e.target.read(m.settings, e.index), *e.afterDecode);
    }
    normaliseProgramImage(m);
    EXPECT_EQ(e.target.read(m.settings, e.index), e.afterNormalise);
  }
}

// Every byte has bit 7 set and differs from its neighbours, so a lost high bit, a kept
// low bit or a misplaced offset shows; a few entries carry the exact 0x40 flag or sit
// below their range.
int patterned(std::size_t d) {
  // Offset 20 gives 0x94 = 148, the value expected of routeSource[0] below. The pattern repeats
  // every 128 bytes.
  return 0x80 | static_cast<int>(d & 0x7F);
}

ProgramImageBytes outOfRangeImage() {
  ProgramImageBytes image{};
  for (std::size_t d = 0; d < image.size(); ++d) image[d] = static_cast<std::uint8_t>(patterned(d));
  // Entry 1 of both lists becomes odd and too high, entry 2 too low: crossover 2 joins to 4 * 2 +
  // 1 = 9.
  put(image, offsetOf(Field::Crossover, 1) + 1, {0x40});
  put(image, offsetOf(Field::Crossover, 2), {0x04, 0x40});
  put(image, offsetOf(Field::EqBand, 1) + 1, {0x40});
  put(image, offsetOf(Field::EqBand, 2), {0x00, 0x00});
  put(image, offsetOf(Field::EqBand, 2) + 3, {0x00, 0x00});
  return image;
}

// A raw byte with no join, for the fields that are stored as they come.
int at(const ProgramImageBytes& image, Field field, int index, std::size_t byte = 0) {
  return image[offsetOf(field, index) + byte];
}

TEST(ProgramImageDecode, OutOfRangeImageFieldByField) {
  const ProgramImageBytes image = outOfRangeImage();
  Model m = startModel();
  decodeProgramImage(m, image);
  normaliseProgramImage(m);
  const DeviceSettings& s = m.settings;

  EXPECT_FALSE(m.link.portOpen);
  EXPECT_EQ(s.programName, std::string(image.begin(), image.begin() + 20));
  EXPECT_EQ(s.routeSource[0], 148);
  EXPECT_EQ(s.routeSource[7], 155);
  EXPECT_EQ(s.routeReservedBytes, (std::array<int, 4>{156, 157, 158, 159}));
  EXPECT_EQ(s.polarityMask, (std::array<int, 2>{0xA0, 0xA1}));
  EXPECT_EQ(s.muteMask, (std::array<int, 2>{0xA2, 0xA3}));
  // Bytes 0xA4 0xA5 join to 164 * 128 + 37 = 21029, far above 12 dB, and stay so: channel gains
  // and delays are not clamped.
  EXPECT_EQ(s.channelGainCode[1], 21029);
  EXPECT_EQ(s.channelGainCode[12], 23867);
  EXPECT_EQ(s.delaySamples[1], 4144894);
  EXPECT_EQ(s.delaySamples[12], 2576159);
  EXPECT_EQ(s.bandEnableMask[0], 0x80);
  EXPECT_EQ(s.bandEnableMask[11], 0x8B);

  // Compares every channel with the sim's own joins. The literals above would still catch a
  // mistake shared by both sides.
  for (int c = 0; c < kChannels; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(s.channelGainCode[c + 1], sim::gainCode(image, c));
    EXPECT_EQ(s.delaySamples[c + 1], sim::delaySamples(image, c));
    EXPECT_EQ(s.limiterThreshold[c], at(image, Field::Limiter, c, sim::limiter::kThreshold));
    EXPECT_EQ(s.limiterOpaqueByte[c], at(image, Field::Limiter, c, sim::limiter::kAux));
    EXPECT_EQ(s.limiterAttack[c], at(image, Field::Limiter, c, sim::limiter::kAttack));
    EXPECT_EQ(s.limiterRelease[c], at(image, Field::Limiter, c, sim::limiter::kRelease));
    EXPECT_EQ(s.bandEnableMask[c], at(image, Field::BandEnable, c));
  }
  for (int n = 0; n < kOutputs; ++n) EXPECT_EQ(s.routeSource[n], at(image, Field::RouteSource, n));

  // Odd only for the exact flag, pushed into range from both sides.
  EXPECT_EQ(s.crossoverFreqCode[0], 255);  // 320
  EXPECT_EQ(s.crossoverFreqCode[2], 10);   // 9
  for (int k = 0; k < kCrossovers; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(s.crossoverFreqCode[k], std::clamp(sim::crossoverFreqCode(image, k), 10, 255));
    EXPECT_EQ(s.crossoverType[k], at(image, Field::Crossover, k, sim::crossover::kType));
  }

  // The halves stay as received; the joined codes are clamped.
  EXPECT_EQ(s.eqFreqHigh[1], patterned(214));
  EXPECT_EQ(s.eqFreqOddFlag[1], 0x40);
  EXPECT_EQ(s.eqGainHigh[71], patterned(637));
  EXPECT_EQ(s.eqGainLow[71], patterned(638));
  EXPECT_EQ(s.eqFreqCode[2], 11);
  EXPECT_EQ(s.eqGainCode[2], 7892);
  for (int b = 0; b < kBands; ++b) {
    SCOPED_TRACE(b);
    EXPECT_EQ(s.eqFreqCode[b], std::clamp(sim::eqFreqCode(image, b), 11, 254));
    EXPECT_EQ(s.eqGainCode[b], std::clamp(sim::eqGainCode(image, b), 7892, 8342));
    // Every patterned Q byte is at least 128, past the last index 78, so all bands end at 78.
    EXPECT_EQ(s.eqQIndex[b], 78);
    EXPECT_EQ(s.eqBandType[b], at(image, Field::EqBand, b, sim::eq::kType));
  }
}

// The name keeps all 20 bytes of its field. The expected zeros are added by count, since a string
// made from a plain literal ends at its first zero byte.
TEST(ProgramImageDecode, ShortNameKeepsItsZeroBytes) {
  ProgramImageBytes image = sim::defaultProgram();
  sim::setName(image, "Hall\xE9");
  Model m = startModel();
  decodeProgramImage(m, image);
  EXPECT_EQ(m.settings.programName, std::string("Hall\xE9", 5) + std::string(15, '\0'));
}

struct TailCase {
  const char* what;
  ImageSource source;
  int lockByte;
  int numberByte;
  bool showsLockScreen;
  std::optional<std::string> label;
};

// Only a lock byte of exactly 1 from a processor shows the lock screen, though the byte is stored
// as it came from either source. A file leaves the number and password alone and gives no label.
TEST(ProgramImageTail, LockNumberAndPasswordBySource) {
  const TailCase cases[] = {
      {"locked processor", ImageSource::Processor, 1, 7, true, "User define 7"},
      {"unlocked processor", ImageSource::Processor, 0, 0, false, "User define 0"},
      {"lock byte 2 counts as unlocked", ImageSource::Processor, 2, 31, false, "User define 31"},
      {"lock byte 255", ImageSource::Processor, 255, 255, false, "User define 255"},
      {"locked file", ImageSource::File, 1, 7, false, std::nullopt},
  };
  for (const TailCase& t : cases) {
    SCOPED_TRACE(t.what);
    ProgramImageBytes image = sim::defaultProgram();
    // The number byte follows the lock byte, so one call writes both.
    put(image, offsetOf(Field::Locked), {t.lockByte, t.numberByte});
    // 0xFF, and a zero before the last letter, show that the password is taken as six plain bytes
    // and not as text that ends at a zero.
    put(image, offsetOf(Field::Password), {'a', 'b', 'c', 0xFF, 0x00, 'z'});
    Model m = startModel();
    // These values differ from those in the image, so the file case can show that they were left
    // alone.
    m.settings.presetNumber = 12;
    m.settings.devicePassword = {1, 2, 3, 4, 5, 6};

    const ImageTailEffects effects = decodeImageTail(m, image, t.source);
    EXPECT_EQ(m.settings.deviceLocked, t.lockByte);
    EXPECT_EQ(effects.showLockScreen, t.showsLockScreen);
    EXPECT_EQ(effects.presetLabel, t.label);
    if (t.source == ImageSource::Processor) {
      EXPECT_EQ(m.settings.presetNumber, t.numberByte);
      EXPECT_EQ(m.settings.devicePassword, (std::array<int, 6>{'a', 'b', 'c', 0xFF, 0, 'z'}));
    } else {
      EXPECT_EQ(m.settings.presetNumber, 12);
      EXPECT_EQ(m.settings.devicePassword, (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
    }
  }
}

// What a refresh half sees of the model while it runs.
struct Seen {
  bool portOpen;
  int crossoverFreq;
  int eqFreq;
  int eqGain;
  int eqQ;
  int locked;
};

// The order under test is decode, first half, normalise, second half, tail. Moving a step would
// change what one of the two callbacks sees.
TEST(ProgramImageTakeIn, RefreshHalvesSeeRawThenNormalisedFields) {
  ProgramImageBytes image = sim::defaultProgram();
  put(image, offsetOf(Field::Crossover, 0), {0xFF, 0x40});
  // The frequency joins to 511 and the gain to 127 * 128 + 127 = 16383, both above the EQ ranges;
  // 200 is past the last Q index.
  put(image, offsetOf(Field::EqBand, 0), {0xFF, 0x40, 200, 0x7F, 0x7F});
  put(image, offsetOf(Field::Locked), {1});
  Model m = startModel();
  // Codes unlike those in the image, so the first half can be seen to run while the earlier EQ
  // codes still stand.
  m.settings.eqFreqCode[0] = 44;
  m.settings.eqGainCode[0] = 8000;

  std::vector<Seen> seen;
  // Copies the values out, because the model changes between the two calls.
  auto look = [&] {
    const DeviceSettings& s = m.settings;
    seen.push_back({m.link.portOpen, s.crossoverFreqCode[0], s.eqFreqCode[0], s.eqGainCode[0],
                    s.eqQIndex[0], s.deviceLocked});
  };
  const ImageTailEffects effects = takeInProgramImage(m, image, ImageSource::Processor, look, look);

  // An ASSERT, since the lines below index both entries.
  ASSERT_EQ(seen.size(), 2u);
  // First half: the previous EQ codes, the new Q and crossover not yet clamped.
  EXPECT_FALSE(seen[0].portOpen);
  EXPECT_EQ(seen[0].crossoverFreq, 511);
  EXPECT_EQ(seen[0].eqFreq, 44);
  EXPECT_EQ(seen[0].eqGain, 8000);
  EXPECT_EQ(seen[0].eqQ, 200);
  EXPECT_EQ(seen[0].locked, 0);
  // Second half: joined and clamped; the tail still to come.
  EXPECT_FALSE(seen[1].portOpen);
  EXPECT_EQ(seen[1].crossoverFreq, 255);
  EXPECT_EQ(seen[1].eqFreq, 254);
  EXPECT_EQ(seen[1].eqGain, 8342);
  EXPECT_EQ(seen[1].eqQ, 78);
  EXPECT_EQ(seen[1].locked, 0);

  // The tail stores the lock byte only after both halves have run.
  EXPECT_EQ(m.settings.deviceLocked, 1);
  EXPECT_TRUE(effects.showLockScreen);
  EXPECT_FALSE(m.link.portOpen);
}

}  // namespace
}  // namespace z9k
