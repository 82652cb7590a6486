/*
 * Checks the parser that turns a run of hex digits into an int, or into no value when the text
 * holds anything else.
 */
#include "device/codec/hex_text.h"

#include <gtest/gtest.h>

#include <optional>

namespace z9k::codec {
namespace {

TEST(HexToInt, ReadsHexDigitsOfEitherCase) {
  // The value is limited, not the number of digits: fourteen digits pass when the leading ones are
  // zeros, while the eight of 80000000 do not fit an int.
  const struct {
    const char* text;
    std::optional<int> value;
  } rows[] = {{"F7", 247},
              {"f7", 247},
              {"00", 0},
              {"7F", 127},
              {"F000012A03", std::nullopt},
              {"7FFFFFFF", 0x7FFFFFFF},
              {"0000007FFFFFFF", 0x7FFFFFFF},
              {"80000000", std::nullopt},  // beyond int
              {"", std::nullopt},
              {"G1", std::nullopt},
              {" F", std::nullopt},
              {"F ", std::nullopt},
              {"-1", std::nullopt},
              {"+1", std::nullopt},
              {"0x1", std::nullopt}};
  for (const auto& row : rows) EXPECT_EQ(hexToInt(row.text), row.value) << row.text;
}

}  // namespace
}  // namespace z9k::codec
