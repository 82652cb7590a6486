// The stored response of every EQ band and crossover filter, one dB value per
// graph column, and the channel sums that the EQ graphs and the view page draw.
#pragma once

#include <array>
#include <span>

#include "device/settings_model.h"
#include "ui/filters/curve_math.h"
#include "ui/shared/graph.h"

namespace z9k {

// Element x - 41 is graph column x; the curves write columns 42 .. width - 7, so
// a row has room for graphs up to 1048 pixels wide.
inline constexpr int kRowLength = 1001;
inline constexpr int kFirstColumn = 42;
inline constexpr int kColumnOffset = 41;
using ResponseRow = std::array<double, kRowLength>;

// The last column a curve covers on a graph of the given width; below the first
// one there is no column at all.
constexpr int lastColumn(int graphWidth) {
  return graphWidth - 7;
}

struct ResponseRows {
  std::array<ResponseRow, kBands> bandCurves{};
  std::array<ResponseRow, kCrossovers> crossoverCurves{};
};

// Writes columns 42 .. width - 7 of row: the sections' dB values added up, each
// column's w taken with the given pi. Other elements keep what they held.
void fillRow(ResponseRow& row, std::span<const Section> sections, const GraphGeometry& graph,
             double pi = kPi);

// The dB sum of the bands of channel ch whose bit is set in bandMask, plus an
// output's two crossover rows, which always count. The rows are picked once,
// so a whole line costs only the additions.
class ChannelSum {
 public:
  ChannelSum(const ResponseRows& rows, int ch, int bandMask);
  double at(int x) const;

 private:
  std::array<const ResponseRow*, 8> rows_{};
  int count_ = 0;
};

}  // namespace z9k
