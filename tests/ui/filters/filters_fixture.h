// The started main window with shortcuts to its response graphs and the model
// entries that shape them.
#pragma once

#include "tests/ui/main/window_fixture.h"
#include "ui/filters/filter_graphs.h"

namespace z9k::test {

inline int gainCode(double dB) {
  return 8192 + int(dB * 10.0 + (dB < 0 ? -0.5 : 0.5));
}

struct FiltersFixture : WindowFixture {
  FilterGraphs& graphs() { return window->filters(); }
  DeviceSettings& settings() { return window->model().settings; }
  DisplayState& display() { return window->display(); }

  // Sets a band's codes and redraws it the way every caller does.
  void setBand(int b, int freqCode, double dB, int type = 0, int qIndex = 4) {
    settings().eqFreqCode[std::size_t(b)] = freqCode;
    settings().eqGainCode[std::size_t(b)] = gainCode(dB);
    settings().eqBandType[std::size_t(b)] = type;
    settings().eqQIndex[std::size_t(b)] = qIndex;
    update(b);
  }
  void update(int b) {
    display().currentBand = b;
    graphs().updateBandCurve(settings().eqBandType[std::size_t(b)]);
  }
  double bandAt(int b, int x) {
    return graphs().rows().bandCurves[std::size_t(b)][std::size_t(x - 41)];
  }

  // A crossover at a code and type, computed as its handlers do.
  void setCrossover(int i, int freqCode, int type) {
    settings().crossoverFreqCode[std::size_t(i)] = freqCode;
    settings().crossoverType[std::size_t(i)] = type;
    display().currentCrossover = i;
    if (i % 2 == 0)
      graphs().computeHighpassCurve(type);
    else
      graphs().computeLowpassCurve(type);
  }
  double crossoverAt(int i, int x) {
    return graphs().rows().crossoverCurves[std::size_t(i)][std::size_t(x - 41)];
  }

  const Bitmap& eq(int ch) { return graphs().eqGraph(ch).bitmap(); }
  const Bitmap& view() { return graphs().viewGraph().bitmap(); }
};

}  // namespace z9k::test
