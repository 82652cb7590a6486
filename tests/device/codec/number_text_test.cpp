/*
 * Checks the text helpers that the other codecs build on: reading a number from a field, printing
 * one with fixed decimals, and cutting characters off the end. Reading is lenient about missing
 * digits but strict about everything else, and it yields no value instead of a partial result.
 * Printing works from the exact binary value, so what looks like a half may go either way.
 */
#include "device/codec/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace z9k::codec {
namespace {

// Spaces around the number are skipped, and the results are compared exactly, so the parse must
// give the nearest double.
TEST(TextToNumber, ReadsTheFieldGrammar) {
  struct Row {
    std::string text;
    double value;
  };
  // A zero mantissa stays 0 however large the exponent is, whereas 1 with a huge exponent is
  // refused as out of range.
  const Row rows[] = {{"5", 5.0},
                      {"  -12.04  ", -12.04},
                      {"+3", 3.0},
                      {"007", 7.0},
                      // A lone full stop is 0; either digit run may be empty.
                      {".", 0.0},
                      {"-.", 0.0},
                      {"5.", 5.0},
                      {".5", 0.5},
                      // The exponent's digits may be missing too.
                      {"1e", 1.0},
                      {"1e-", 1.0},
                      {".e", 0.0},
                      {".e5", 0.0},
                      {"1e3", 1000.0},
                      {"1E+2", 100.0},
                      {"2.5e-1", 0.25},
                      {"19.7", 19.7},
                      {"92.302", 92.302},
                      {"1.7976931348623157e308", 1.7976931348623157e308},
                      {"0e99999999999999999999", 0.0}};
  for (const auto& row : rows) {
    const auto value = textToNumber(row.text);
    // The value is read through the optional on the next line, so an empty one has to end the test
    // here.
    ASSERT_TRUE(value.has_value()) << '"' << row.text << '"';
    EXPECT_EQ(*value, row.value) << '"' << row.text << '"';
  }
}

// Only spaces may surround a number, so a tab on either side makes the text invalid.
// 1.7976931348623159e308 is a little above the largest double and would round to infinity, so it
// counts as out of range.
TEST(TextToNumber, RejectsWhatIsNotANumber) {
  const char* rows[] = {"", " ", "-", "+", "--5", "5-", "+-1", "1..2", "1.2.3", "e5", "1e5.5",
                        "1e++2", "abc", "5 dB", "1,5", "1 2", "0x10", "inf", "nan", "5\t", "\t5",
                        // Beyond the double range.
                        "1e400", "-1e400", "1.7976931348623159e308", "1e99999999999999999999"};
  for (const char* text : rows) EXPECT_EQ(textToNumber(text), std::nullopt) << '"' << text << '"';
}

// Too small and too large are treated differently: a value too small becomes zero, one too large
// gives no value.
TEST(TextToNumber, ReadsValuesBelowTheDoubleRangeAsZero) {
  EXPECT_EQ(textToNumber("1e-400"), 0.0);
  EXPECT_EQ(textToNumber("0." + std::string(400, '0') + "1"), 0.0);
  EXPECT_EQ(textToNumber("1e-99999999999999999999"), 0.0);
  // The sign has to be tested separately, because -0.0 compares equal to 0.0.
  EXPECT_TRUE(std::signbit(*textToNumber("-1e-400")));
  EXPECT_EQ(textToNumber("4.9e-324"), 4.9e-324);  // a subnormal is still in range
  EXPECT_EQ(textToNumber("1" + std::string(400, '0')), std::nullopt);
}

// 0.05 is stored slightly above its decimal value and prints as 0.1. 0.15 is stored slightly
// below, so it goes down and prints as 0.1 too.
TEST(FormatDecimals, RoundsHalvesAwayFromZero) {
  struct Row {
    double value;
    int decimals;
    const char* text;
  };
  const Row rows[] = {{0.0, 1, "0.0"},
                      {12.0, 1, "12.0"},
                      {-6.5, 1, "-6.5"},
                      {21900.0, 1, "21900.0"},
                      {92.302, 3, "92.302"},
                      {0.267, 3, "0.267"},
                      // Exact halves go away from zero.
                      {0.125, 2, "0.13"},
                      {-0.125, 2, "-0.13"},
                      {2.5, 0, "3"},
                      {0.0625, 3, "0.063"},
                      // Otherwise the exact binary value decides: 1.005 is 1.00499999999...
                      {1.005, 2, "1.00"},
                      {0.05, 1, "0.1"},
                      {0.15, 1, "0.1"},
                      {0.0005, 3, "0.001"},
                      // Carries run through the integer part.
                      {999.95, 1, "1000.0"},
                      {9.9996, 3, "10.000"},
                      {-99.96, 1, "-100.0"},
                      // A negative value that rounds to zero shows no sign.
                      {-0.0, 1, "0.0"},
                      {-0.04, 1, "0.0"},
                      {-0.0004, 3, "0.000"},
                      {1e20, 1, "100000000000000000000.0"},
                      {4.9e-324, 3, "0.000"}};
  for (const auto& row : rows) {
    EXPECT_EQ(formatDecimals(row.value, row.decimals), row.text)
        << row.value << " with " << row.decimals;
  }
}

TEST(DropLastChars, CutsWholeCharacters) {
  EXPECT_EQ(dropLastChars("-6.5 dB", 3), "-6.5");
  EXPECT_EQ(dropLastChars("dB", 3), "");
  EXPECT_EQ(dropLastChars("", 3), "");
  // Cutting three bytes instead of three characters would remove only the x and one two-byte
  // character.
  EXPECT_EQ(dropLastChars("5\xC3\xA9\xC3\xA9x", 3), "5");  // two-byte characters count once
}

}  // namespace
}  // namespace z9k::codec
