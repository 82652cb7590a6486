/*
 * Evaluates a filter section in dB at one angular frequency, and converts between graph pixels and
 * the frequencies and gains they stand for.
 */
#include "ui/filters/curve_math.h"

#include <cmath>

namespace z9k {

double sectionDb(const Section& s, double w) {
  const double b0 = s.b0 / s.a0, b1 = s.b1 / s.a0, b2 = s.b2 / s.a0;
  const double a1 = s.a1 / s.a0, a2 = s.a2 / s.a0;
  const double c = std::cos(w), sn = std::sin(w);
  // H(e^jw) multiplied through by e^jw, so cos and sin are evaluated once.
  const double dr = c + a1 + a2 * c, di = sn - a2 * sn;
  const double nr = b0 * c + b1 + b2 * c, ni = b0 * sn - b2 * sn;
  const double h = std::sqrt((nr * nr + ni * ni) / (dr * dr + di * di));
  // A magnitude of 2 gives 6.008 here against 6.021 with 20 log10; a magnitude of zero gives minus
  // infinity.
  return 40.0 * std::log(h) / std::log(101.0);
}

double columnFrequency(int x, const GraphGeometry& graph) {
  const double plot = graph.width - 46 - graph.leftMargin - graph.rightMargin;
  return 20.0 * std::pow(10.0, 3.0 * (x - 41 - graph.leftMargin) / plot);
}

double columnW(int x, const GraphGeometry& graph, double pi) {
  return 2.0 * pi * columnFrequency(x, graph) / kDisplayRate;
}

double handleGainDb(int y, int graphHeight) {
  // Row 16 is +15 dB and row graphHeight - 22 is -30 dB.
  const double dB = 15.0 - double(y - 16) / (graphHeight - 38) * 45.0;
  // Truncation is towards zero: 3.17 becomes 3.1 and -3.17 becomes -3.1.
  return std::trunc(dB * 10.0) / 10.0;
}

}  // namespace z9k
