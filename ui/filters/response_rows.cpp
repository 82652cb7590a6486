/*
 * Fills response rows column by column and adds chosen rows into a channel's total. Both sides use
 * the same offset, so column 42 is element 1 in writing and in reading.
 */
#include "ui/filters/response_rows.h"

#include <algorithm>

#include "device/codec/mask_bits.h"

namespace z9k {

void fillRow(ResponseRow& row, std::span<const Section> sections, const GraphGeometry& graph,
             double pi) {
  // At width 948 this is min(941, 1041); the second limit keeps a wider graph inside the row.
  const int last = std::min(lastColumn(graph.width), kRowLength - 1 + kColumnOffset);
  for (int x = kFirstColumn; x <= last; ++x) {
    const double w = columnW(x, graph, pi);
    double dB = 0.0;
    for (const Section& s : sections) dB += sectionDb(s, w);
    row[std::size_t(x - kColumnOffset)] = dB;
  }
}

// Keeps pointers, not copies, so rows must outlive this object.
ChannelSum::ChannelSum(const ResponseRows& rows, int ch, int bandMask) {
  for (int k = 0; k < 6; ++k) {
    // The first band is position 8 of the mask, the sixth position 3.
    if (codec::getMaskBit(bandMask, std::uint8_t(8 - k), 8) == 1)
      rows_[std::size_t(count_++)] = &rows.bandCurves[std::size_t(6 * ch + k)];
  }
  if (ch >= 4) {
    // Channel 6 has n = 3 and takes rows 4 and 5.
    const int n = ch - 3;
    rows_[std::size_t(count_++)] = &rows.crossoverCurves[std::size_t(2 * (n - 1))];
    rows_[std::size_t(count_++)] = &rows.crossoverCurves[std::size_t(2 * (n - 1) + 1)];
  }
}

// In band order, then high-pass and low-pass, as the sums have always been added.
double ChannelSum::at(int x) const {
  const std::size_t e = std::size_t(x - kColumnOffset);
  double sum = 0.0;
  for (int i = 0; i < count_; ++i) sum += (*rows_[std::size_t(i)])[e];
  return sum;
}

}  // namespace z9k
