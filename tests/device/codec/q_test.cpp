/*
 * Checks that Q text gives the nearest index of a table whose values fall from 92.302 at index 0
 * to 0.267 at index 78.
 */
#include "device/codec/q.h"

#include <gtest/gtest.h>

#include <optional>

#include "device/codec/number_text.h"
#include "device/codec/tables.h"

namespace z9k::codec {
namespace {

TEST(QTextToIndex, ClampsToTheExactEndsThenTakesTheNearestIndex) {
  const struct {
    const char* text;
    std::optional<int> index;
  } rows[] = {{"92.302", 0},
              {"100", 0},
              {"92.3", 0},
              {"0.267", 78},
              {"0.1", 78},
              {"0.27", 78},
              {"58.172", 4},
              {"1.0", 60},
              {"3", 41},
              // Halfway between 65.28 and 58.172: the larger Q.
              {"61.726", 3},
              {"61.7", 4},
              {"", std::nullopt}};
  for (const auto& row : rows) EXPECT_EQ(qTextToIndex(row.text), row.index) << row.text;
}

// Three decimals must keep neighbouring entries apart.
TEST(QTextToIndex, RoundTripsEveryIndexThroughItsText) {
  for (int index = 0; index <= kQIndexMax; ++index) {
    const std::string text = formatDecimals(kQTable[index], 3);
    EXPECT_EQ(qTextToIndex(text), index) << text;
  }
}

}  // namespace
}  // namespace z9k::codec
