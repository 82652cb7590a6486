/*
 * Pins the byte layout of a program image and the codecs that read and write its fields. Setters
 * split values into 7-bit groups, high group first, or into a frequency's upper bits and a
 * separate low-bit flag; readers join them again and must also cope with bytes the setters do not
 * produce. The offsets tie both directions to fixed places, and the defaults are checked through
 * the same readers.
 */
#include "sim/program_image.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace z9k::sim {
namespace {

TEST(ProgramImage, FieldsSitWhereTheEditorDecodesThem) {
  struct Case {
    Field field;
    int index;
    std::size_t offset;
  };
  // Checking the first and last index of a field pins its stride too: Gain is 36 + 11 * 2 = 58 and
  // EqBand is 208 + 71 * 6 = 634.
  const Case cases[] = {
      {Field::Name, 19, 19},         {Field::RouteSource, 0, 20},   {Field::RouteSource, 7, 27},
      {Field::RouteReserved, 3, 31}, {Field::PolarityMask, 1, 33},  {Field::MuteMask, 0, 34},
      {Field::Gain, 0, 36},          {Field::Gain, 11, 58},         {Field::ReservedBlock, 15, 75},
      {Field::Limiter, 0, 76},       {Field::Limiter, 11, 120},     {Field::Delay, 0, 124},
      {Field::Delay, 11, 157},       {Field::Crossover, 0, 160},    {Field::Crossover, 15, 205},
      {Field::EqBand, 0, 208},       {Field::EqBand, 71, 634},      {Field::BandEnable, 11, 651},
      {Field::Locked, 0, 652},       {Field::PresetNumber, 0, 653}, {Field::Password, 5, 659},
  };
  for (const Case& c : cases)
    EXPECT_EQ(offsetOf(c.field, c.index), c.offset) << static_cast<int>(c.field) << " " << c.index;
  // One past the last index and a negative index must throw, not yield an offset inside a
  // neighbouring field.
  EXPECT_THROW(offsetOf(Field::Gain, 12), std::out_of_range);
  EXPECT_THROW(offsetOf(Field::EqBand, -1), std::out_of_range);
}

TEST(ProgramImage, ValuesAreSplitAsOnTheWire) {
  ProgramImage image{};
  auto bytesAt = [&](std::size_t at, std::size_t n) {
    return std::vector<int>(image.begin() + at, image.begin() + at + n);
  };
  setGainCode(image, 0, 8192);
  EXPECT_EQ(bytesAt(36, 2), (std::vector<int>{0x40, 0x00}));
  // 7792 is 60 * 128 + 112, so the bytes are 0x3C and 0x70.
  setGainCode(image, 0, 7792);
  EXPECT_EQ(bytesAt(36, 2), (std::vector<int>{0x3C, 0x70}));
  setGainCode(image, 11, 8342);
  EXPECT_EQ(bytesAt(58, 2), (std::vector<int>{0x41, 0x16}));
  // Delays take three groups: 48000 is 2 * 16384 + 119 * 128 + 0.
  setDelaySamples(image, 0, 48000);
  EXPECT_EQ(bytesAt(124, 3), (std::vector<int>{0x02, 0x77, 0x00}));
  setDelaySamples(image, 1, 127);
  EXPECT_EQ(bytesAt(127, 3), (std::vector<int>{0x00, 0x00, 0x7F}));
  setDelaySamples(image, 1, 128);
  EXPECT_EQ(bytesAt(127, 3), (std::vector<int>{0x00, 0x01, 0x00}));
  // Frequency codes are halved: 147 is 73 * 2 + 1, so the first byte is 73 (0x49) and the odd bit
  // goes to 0x40 in the second.
  setCrossoverFreqCode(image, 0, 147);
  EXPECT_EQ(bytesAt(160, 2), (std::vector<int>{0x49, 0x40}));
  setEqFreqCode(image, 0, 10);
  EXPECT_EQ(bytesAt(208, 2), (std::vector<int>{0x05, 0x00}));
  setEqFreqCode(image, 71, 255);
  EXPECT_EQ(bytesAt(634, 2), (std::vector<int>{0x7F, 0x40}));
  setEqGainCode(image, 71, 7792);
  EXPECT_EQ(bytesAt(637, 2), (std::vector<int>{0x3C, 0x70}));
}

TEST(ProgramImage, ReadersJoinRawBytesAsTheEditorDoes) {
  ProgramImage image{};
  // Writes raw bytes past the setters, so the readers meet values with bit 7 set.
  auto put = [&](std::size_t at, std::initializer_list<std::uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), image.begin() + at);
  };
  put(36, {0x40, 0x85});  // a lower group loses bit 7
  EXPECT_EQ(gainCode(image, 0), 8197);
  // 255 * 128 + 127 = 32767, beyond what two 7-bit groups can hold.
  put(38, {0xFF, 0xFF});  // the high group keeps all eight
  EXPECT_EQ(gainCode(image, 1), 32767);
  put(124, {0x02, 0xF7, 0x80});
  EXPECT_EQ(delaySamples(image, 0), 48000);
  put(160, {0x80, 0x40});
  EXPECT_EQ(crossoverFreqCode(image, 0), 257);
  // An odd code is written with a flag of exactly 0x40. These flags all read as even, 73 * 2 =
  // 146, although 0x41 and 0xC0 also have bit 6 set.
  for (std::uint8_t flag : {0x00, 0x01, 0x41, 0xC0}) {
    put(208, {0x49, flag});
    EXPECT_EQ(eqFreqCode(image, 0), 146) << int{flag};
  }
  put(211, {0x7F, 0x7F});
  EXPECT_EQ(eqGainCode(image, 0), 16383);
  setName(image, "Hall");
  EXPECT_EQ(nameOf(image), "Hall");
  EXPECT_EQ(image[4], 0);
  // A name that fills all 20 bytes has no terminator, so nameOf must stop at the field's end.
  setName(image, "exactly-twenty-chars and more");
  EXPECT_EQ(nameOf(image), "exactly-twenty-chars");
  EXPECT_EQ(image[20], 0);  // the route of Out 1 is left alone
}

TEST(ProgramImage, DefaultProgramIsInRangeWithOut7And8OnSource3) {
  const ProgramImage image = defaultProgram();
  for (int n = 0; n < 8; ++n) EXPECT_EQ(image[offsetOf(Field::RouteSource, n)], n < 6 ? 0 : 3) << n;
  for (int c = 0; c < 12; ++c) {
    EXPECT_EQ(gainCode(image, c), 8192);
    EXPECT_EQ(delaySamples(image, c), 0);
    std::size_t lim = offsetOf(Field::Limiter, c);
    EXPECT_GE(image[lim + limiter::kThreshold], 44);
    EXPECT_LE(image[lim + limiter::kThreshold], 84);
    EXPECT_LE(image[lim + limiter::kAttack], 6);
    EXPECT_LE(image[lim + limiter::kRelease], 6);
  }
  for (int k = 0; k < 16; ++k) {
    EXPECT_GE(crossoverFreqCode(image, k), 10);
    EXPECT_LE(crossoverFreqCode(image, k), 255);
    // The highest allowed type depends on the index: 10 for even entries, 9 for odd ones.
    EXPECT_LE(image[offsetOf(Field::Crossover, k) + crossover::kType], k % 2 ? 9 : 10);
  }
  for (int b = 0; b < 72; ++b) {
    EXPECT_GE(eqFreqCode(image, b), 11);
    EXPECT_LE(eqFreqCode(image, b), 254);
    EXPECT_LE(image[offsetOf(Field::EqBand, b) + eq::kQIndex], 78);
    EXPECT_EQ(eqGainCode(image, b), 8192);
    EXPECT_LE(image[offsetOf(Field::EqBand, b) + eq::kType], 4);
  }
  EXPECT_EQ(image[offsetOf(Field::Locked)], 0);
  EXPECT_EQ(nameOf(image), "Default");

  std::set<std::string> names;
  for (int s = 0; s < kStoredPrograms; ++s) {
    ProgramImage stored = defaultStoredProgram(s);
    names.insert(nameOf(stored));
    // The stored number counts from one while slots count from zero: slot 29 holds 30.
    EXPECT_EQ(stored[offsetOf(Field::PresetNumber)], s + 1);
  }
  // The set drops duplicates, so 30 entries prove that the stored names are all different.
  EXPECT_EQ(names.size(), 30u);
  EXPECT_TRUE(names.contains("Program 30"));
}

}  // namespace
}  // namespace z9k::sim
