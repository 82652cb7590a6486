// The EQ response graphs: gains to rows and frequencies to columns, and back to the
// nearest EQ gain and frequency codes, for a graph of the given size and margins.
#pragma once

namespace z9k::codec {

struct GraphGeometry {
  int width;
  int height;
  int leftMargin;  // margins of the frequency axis, set by the grid builders
  int rightMargin;
};

// +15 dB is row 16 and -30 dB row height - 22.
int GainDbToGraphY(double dB, const GraphGeometry& graph);
// Row 18 is +15 dB; rows above it clamp to 8342, rows past -30 dB to 7892.
int GraphYToEqGainCode(int y, const GraphGeometry& graph);

// Three decades from 20 Hz across the plot; hz must be above 0.
int FreqToGraphX(double hz, const GraphGeometry& graph);
// Columns outside 19.7..21900 Hz clamp to codes 11 and 254.
int GraphXToFreqCode(int x, const GraphGeometry& graph);

}  // namespace z9k::codec
