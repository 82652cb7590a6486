/*
 * Converts dB and Hz to graph pixels for drawing, and pointer pixels back to device codes.
 */
#include "ui/shared/graph.h"

#include <cmath>

#include "device/codec/extended.h"
#include "device/codec/frequency.h"
#include "device/codec/gain.h"

namespace z9k {
namespace {

// Width 948 without margins leaves 902 columns for three decades.
long double plotWidth(const GraphGeometry& graph) {
  return graph.width - 46 - graph.leftMargin - graph.rightMargin;
}

}  // namespace

int gainDbToGraphY(double dB, const GraphGeometry& graph) {
  return codec::trunc((15.0L - dB) / 45 * (graph.height - 38) + 16);
}

int graphYToEqGainCode(int y, const GraphGeometry& graph) {
  // At height 315, row 109 lies 91 of 273 rows down, which is 15 of 45 dB and so gives 0 dB.
  const long double dB = 15.0L - static_cast<long double>(y - 18) / (graph.height - 42) * 45;
  return codec::eqGainValueToCode(dB);
}

int freqToGraphX(double hz, const GraphGeometry& graph) {
  // With that width, 200 Hz is one decade above 20 Hz: 300.67 + 41 gives column 341.
  return codec::trunc(std::log10(static_cast<long double>(hz) / 20) * (plotWidth(graph) / 3) + 41 +
                      graph.leftMargin);
}

int graphXToFreqCode(int x, const GraphGeometry& graph) {
  const long double decades = 3.0L * (x - 41 - graph.leftMargin) / plotWidth(graph);
  return codec::eqFreqValueToCode(20 * std::pow(10.0L, decades));
}

}  // namespace z9k
