/*
 * Pins down the conversions between numbers, hex digits and texts of binary digits with tables of
 * exact results, then checks every value from 0 to 48000 in both directions.
 */
#include "device/codec/binary_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace z9k::codec {
namespace {

TEST(NumberToBinaryText, EndsTheDigitsWithABlank) {
  const struct {
    int n;
    const char* text;
  } rows[] = {
      {0, "0 "}, {1, "1 "}, {6, "110 "}, {8192, "10000000000000 "}, {48000, "1011101110000000 "}};
  for (const auto& row : rows) EXPECT_EQ(numberToBinaryText(row.n), row.text) << row.n;
}

TEST(BinaryTextToNumber, CountsEveryCharactersPlace) {
  // Each character takes a place, digit or not: the blank in "110 " doubles 6 to 12, and the x in
  // "1x1" counts as a zero digit, giving 5. Forty ones give 2^40 - 1, more than 32 bits hold.
  const struct {
    const char* text;
    double value;
  } rows[] = {{"", 0.0},
              {"110", 6.0},
              {"110 ", 12.0},
              {"1x1", 5.0},
              {"0001", 1.0},
              {"0 ", 0.0},
              {"1111111111111111111111111111111111111111", 1099511627775.0}};
  for (const auto& row : rows) EXPECT_EQ(binaryTextToNumber(row.text), row.value) << row.text;
}

// The builders cut digit groups out of the text; without the blank it reads back as is.
TEST(BinaryText, RoundTripsTheModelsValues) {
  for (int n = 0; n <= 48000; ++n) {
    const std::string text = numberToBinaryText(n);
    // The closing blank is cut off first; with it, 6 would read back as 12.
    EXPECT_EQ(binaryTextToNumber(std::string_view(text).substr(0, text.size() - 1)), n);
  }
}

TEST(HexTextToBinaryText, PutsFourDigitsPerHexDigitInFront) {
  // New digits go ahead of the destination, whose own blank stays last. One character that is not
  // a hex digit, even a blank, voids the whole result.
  const struct {
    const char* hex;
    const char* destination;
    std::optional<std::string> result;
  } rows[] = {{"A5", "", "10100101"},  {"f7", "", "11110111"},           {"0", "1 ", "00001 "},
              {"", "10", "10"},        {"3C70", "", "0011110001110000"}, {"G1", "10", std::nullopt},
              {"1 ", "", std::nullopt}};
  for (const auto& row : rows) {
    EXPECT_EQ(hexTextToBinaryText(row.hex, row.destination), row.result) << row.hex;
  }
}

}  // namespace
}  // namespace z9k::codec
