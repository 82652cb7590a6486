#include "ui/shared/fader.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "device/codec/gain.h"
#include "device/codec/number_text.h"
#include "device/codec/tables.h"

namespace z9k::codec {
namespace {

TEST(GainTextToFaderY, PlacesTheKnobTop) {
  const struct {
    const char* text;
    std::optional<int> y;
  } rows[] = {{"12.0 dB", 16},  {"0.0 dB", 82}, {"-40.0 dB", 302},
              {"-6.0 dB", 115}, {"6.5 dB", 46}, {"dB", std::nullopt}};
  for (const auto& row : rows) EXPECT_EQ(gainTextToFaderY(row.text), row.y) << row.text;
}

TEST(FaderYToGainDb, CutsTowardZeroToOneDecimal) {
  const struct {
    int y;
    double dB;
  } rows[] = {{27, 12.0},
              {93, 0.0},
              {100, -1.2},
              {313, -40.0},
              // The factor's excess over 2/11 shows on these rows.
              {38, 9.9},
              {49, 7.9},
              {60, 5.9},
              {71, 3.9},
              {82, 1.9}};
  for (const auto& row : rows) EXPECT_EQ(faderYToGainDb(row.y), row.dB) << "row " << row.y;
}

// The fader handler formats the row's value and looks it up exactly, so every row must
// land on a distinct table entry.
TEST(FaderYToGainDb, GivesEveryRowItsOwnTableValue) {
  std::set<int> codes;
  for (int y = 27; y <= 313; ++y) {
    const double dB = faderYToGainDb(y);
    const auto code = gainTextToCodeExact(formatDecimals(dB, 1) + " dB");
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(kGainTable[*code - kGainCodeFirst], dB) << "row " << y;
    codes.insert(*code);
  }
  EXPECT_EQ(codes.size(), 287u);
  EXPECT_EQ(*codes.rbegin(), kChannelGainCodeMax);
  EXPECT_EQ(*codes.begin(), kChannelGainCodeMin);
}

}  // namespace
}  // namespace z9k::codec
