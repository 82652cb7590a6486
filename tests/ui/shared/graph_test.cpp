/*
 * Checks the conversions between graph positions and dB, hertz or device codes on one fixed
 * geometry, including positions outside the scale.
 */
#include "ui/shared/graph.h"

#include <gtest/gtest.h>

namespace z9k::codec {
namespace {

constexpr GraphGeometry kGraph{948, 315, 81, 45};

TEST(GraphGain, MapsDbToRowsAndRowsToCodes) {
  const struct {
    double dB;
    int y;
  } toY[] = {{15.0, 16}, {0.0, 108}, {-30.0, 293}, {-6.0, 145}};
  for (const auto& row : toY) EXPECT_EQ(gainDbToGraphY(row.dB, kGraph), row.y) << row.dB;

  // Codes run ten to the dB around 8192, so 8342 is +15 dB and 7892 is -30 dB. The directions are
  // not exact inverses: 0 dB is drawn at row 108, yet 8192 is expected from row 109.
  const struct {
    int y;
    int code;
  } toCode[] = {{18, 8342},
                {109, 8192},
                {291, 7892},
                {255, 7951},
                // Above the +15 dB line and below the -30 dB line.
                {17, 8342},
                {0, 8342},
                {292, 7892},
                {1000, 7892}};
  for (const auto& row : toCode) EXPECT_EQ(graphYToEqGainCode(row.y, kGraph), row.code) << row.y;
}

TEST(GraphFrequency, MapsHzToColumnsAndColumnsToCodes) {
  const struct {
    double hz;
    int x;
  } toX[] = {{20.0, 122}, {1000.0, 561}, {21900.0, 908}, {19.7, 120}};
  for (const auto& row : toX) EXPECT_EQ(freqToGraphX(row.hz, kGraph), row.x) << row.hz;

  // Column 122 is where 20 Hz is drawn; the tie goes to the lower entry, code 11, which is also
  // the lower limit.
  const struct {
    int x;
    int code;
  } toCode[] = {{561, 147},
                {908, 254},
                {97, 11},
                // 20 Hz lies halfway between 19.7 and 20.3.
                {122, 11},
                // Left of 19.7 Hz and right of 21900 Hz.
                {0, 11},
                {-500, 11},
                {909, 254},
                {2000, 254}};
  for (const auto& row : toCode) EXPECT_EQ(graphXToFreqCode(row.x, kGraph), row.code) << row.x;
}

}  // namespace
}  // namespace z9k::codec
