// What a user waits for on the graphs: one band change with its redraw, as a
// handle drag does on every mouse move, and a full redraw of the view page.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>

#include "testing/scripted_dialogs.h"
#include "testing/time_fixture.h"
#include "ui/main/main_window.h"

namespace z9k {
namespace {

struct StartedWindow {
  test::VirtualTime vt;
  ScriptedDialogs dialogs{&vt.pump};
  MainWindow window{vt.pump, dialogs,
                    [] { return std::optional<std::vector<PortEntry>>(std::vector<PortEntry>{}); }};
  StartedWindow() { window.prepareFirstShow(); }
};

void bandChange(benchmark::State& state) {
  StartedWindow w;
  Model& m = w.window.model();
  const int type = int(state.range(0));
  const int band = 4 * 6 + 2;  // Out 1, band 3: its graph also sums two crossover rows
  m.settings.eqBandType[band] = type;
  m.settings.eqQIndex[band] = 42;
  int step = 0;
  for (auto _ : state) {
    // Alternating gain and frequency, as a diagonal drag moves them.
    m.settings.eqGainCode[band] = 8192 + (step % 2 ? 60 : -60);
    m.settings.eqFreqCode[band] = 120 + step % 20;
    w.window.display().currentBand = band;
    w.window.filters().updateBandCurve(type);
    ++step;
  }
  benchmark::DoNotOptimize(w.window.filters().eqGraph(4).bitmap().data());
}
BENCHMARK(bandChange)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond)->DisplayAggregatesOnly(true);

void viewRedraw(benchmark::State& state) {
  StartedWindow w;
  w.window.showPage(w.window.shell().viewPage);
  for (auto _ : state) w.window.filters().redrawViewGraph();
  benchmark::DoNotOptimize(w.window.filters().viewGraph().bitmap().data());
}
BENCHMARK(viewRedraw)->Unit(benchmark::kMicrosecond)->DisplayAggregatesOnly(true);

}  // namespace
}  // namespace z9k

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
