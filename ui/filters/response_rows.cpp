#include "ui/filters/response_rows.h"

#include <algorithm>

#include "device/codec/mask_bits.h"

namespace z9k {

void FillRow(ResponseRow& row, std::span<const Section> sections, const codec::GraphGeometry& graph,
             double pi) {
  const int last = std::min(LastColumn(graph.width), kRowLength - 1 + kColumnOffset);
  for (int x = kFirstColumn; x <= last; ++x) {
    const double w = ColumnW(x, graph, pi);
    double dB = 0.0;
    for (const Section& s : sections) dB += SectionDb(s, w);
    row[std::size_t(x - kColumnOffset)] = dB;
  }
}

double ChannelSumDb(const ResponseRows& rows, int ch, int bandMask, int x) {
  const std::size_t e = std::size_t(x - kColumnOffset);
  double sum = 0.0;
  for (int k = 0; k < 6; ++k) {
    if (codec::GetMaskBit(bandMask, std::uint8_t(8 - k), 8) == 1)
      sum += rows.BandCurves[std::size_t(6 * ch + k)][e];
  }
  if (ch >= 4) {
    const int n = ch - 3;
    sum += rows.CrossoverCurves[std::size_t(2 * (n - 1))][e];
    sum += rows.CrossoverCurves[std::size_t(2 * (n - 1) + 1)][e];
  }
  return sum;
}

}  // namespace z9k
