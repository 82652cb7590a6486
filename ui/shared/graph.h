// Where a gain and a frequency sit on an EQ graph, and which codes a point under the
// pointer stands for: drawing and dragging share this one mapping.
#pragma once

namespace z9k {

struct GraphGeometry {
  int width;
  int height;
  int leftMargin;  // the frequency axis' margins; the grid decides them
  int rightMargin;
};

// Linear in dB, from +15 dB on row 16 down to -30 dB 22 rows above the bottom.
int gainDbToGraphY(double dB, const GraphGeometry& graph);
// The pointer's inverse puts +15 dB two rows lower, on row 18, and -30 dB on row
// height - 24; beyond either end it gives the range's end codes, 8342 and 7892.
int graphYToEqGainCode(int y, const GraphGeometry& graph);

// Logarithmic: 20 Hz at the plot's left edge, 20 kHz at its right; hz must be above 0.
int freqToGraphX(double hz, const GraphGeometry& graph);
// A column outside the audio band gives the band's end codes, 11 and 254.
int graphXToFreqCode(int x, const GraphGeometry& graph);

}  // namespace z9k
