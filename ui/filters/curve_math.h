// The arithmetic every response curve shares: one normalised second-order section
// evaluated in dB, and the graph columns and handle rows as frequencies and gains.
#pragma once

#include "ui/shared/graph.h"

namespace z9k {

// Display sample rate of every curve; nothing here is sent to the processor.
inline constexpr double kDisplayRate = 96000.0;
// Close to 2 pi / 96000, with the digits the curves have always used.
inline constexpr double kW0PerHz = 6.544985e-05;
inline constexpr double kPi = 3.14159265358979323846;

// b0 + b1 z^-1 + b2 z^-2 over a0 + a1 z^-1 + a2 z^-2; the default is unity.
struct Section {
  double b0 = 1, b1 = 0, b2 = 0;
  double a0 = 1, a1 = 0, a2 = 0;
};

// 40 ln|H(e^jw)| / ln 101: the curves' dB scale, slightly flatter than 20 log10.
double sectionDb(const Section& s, double w);

// Hz of graph column x: 20 Hz at the left end of the plot, three decades across.
double columnFrequency(int x, const GraphGeometry& graph);
// Angular frequency of column x at the display rate, with the given value of pi.
double columnW(int x, const GraphGeometry& graph, double pi = kPi);

// The gain a handle at row y stands for, cut to one decimal: the curve follows
// the handle's pixel, so +3.0 dB (row 89) draws as +3.1 dB.
double handleGainDb(int y, int graphHeight);

}  // namespace z9k
