// What the receive dispatcher costs: a program reply with the whole refresh it
// brings (decode, every control, every curve), without and with the Qt views
// following the controls, and one reply of a polling session's stream.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <vector>

#include "platform/qt/form_view.h"
#include "sim/wire.h"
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
  StartedWindow() {
    window.prepareFirstShow();
    window.resized(MainWindow::kClientWidth + MainWindow::kFrameWidth);
  }
  // As the serial link hands over what it read.
  void dispatch(const sim::Bytes& reply) {
    appendHex(window.model().link.receiveHexBuffer, reply.data(), reply.size());
    window.link().dispatcher().processReceiveBuffer();
  }
};

// Every field off the default program's value, so that taking this and the
// default program in turn changes every control and every curve.
sim::ProgramImage movedProgram() {
  sim::ProgramImage im = sim::defaultProgram();
  sim::setName(im, "Moved");
  for (int n = 0; n < 8; ++n) im[sim::offsetOf(sim::Field::RouteSource, n)] = std::uint8_t(n % 7);
  for (int i = 0; i < 2; ++i) {
    im[sim::offsetOf(sim::Field::PolarityMask, i)] = 0b010101;
    im[sim::offsetOf(sim::Field::MuteMask, i)] = 0b101010;
  }
  for (int c = 0; c < 12; ++c) {
    sim::setGainCode(im, c, 8132 + 10 * c);
    const std::size_t lim = sim::offsetOf(sim::Field::Limiter, c);
    im[lim + sim::limiter::kThreshold] = 50;
    im[lim + sim::limiter::kAttack] = 4;
    im[lim + sim::limiter::kRelease] = 5;
    sim::setDelaySamples(im, c, 10 + 48 * c);
    im[sim::offsetOf(sim::Field::BandEnable, c)] = 0b101101;
  }
  for (int k = 0; k < 16; ++k) {
    sim::setCrossoverFreqCode(im, k, k % 2 == 0 ? 40 : 200);
    im[sim::offsetOf(sim::Field::Crossover, k) + sim::crossover::kType] = 3;
  }
  for (int b = 0; b < 72; ++b) {
    sim::setEqFreqCode(im, b, sim::eqFreqCode(im, b) + 7);
    sim::setEqGainCode(im, b, 8192 + (b % 2 ? 60 : -60));
    const std::size_t band = sim::offsetOf(sim::Field::EqBand, b);
    im[band + sim::eq::kQIndex] = 40;
    im[band + sim::eq::kType] = std::uint8_t(b % 5);
  }
  return im;
}

void programRefresh(benchmark::State& state) {
  StartedWindow w;
  std::unique_ptr<qt::FormView> views;
  if (state.range(0) != 0) {
    views = std::make_unique<qt::FormView>(w.window.form());
    views->window().show();
    QApplication::processEvents();
  }
  const sim::Bytes replies[] = {sim::programReply(0, movedProgram()),
                                sim::programReply(0, sim::defaultProgram())};
  std::size_t next = 0;
  for (auto _ : state) {
    w.dispatch(replies[next++ % 2]);
    // The widgets repaint what changed, as the event loop lets them after the
    // reply's notification.
    if (views) QApplication::processEvents();
  }
  benchmark::DoNotOptimize(w.window.model().settings.eqGainCode.data());
}
BENCHMARK(programRefresh)
    ->ArgName("views")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->DisplayAggregatesOnly(true);

// What polling brings in: meter replies whose levels move through the meter
// steps and past them, and between them now and then a frame of another
// device family sharing the line.
std::vector<sim::Bytes> pollingStream() {
  constexpr std::uint8_t kLevels[] = {0, 1, 7, 19, 25, 31, 37, 43, 49, 56, 127, 3, 60};
  std::vector<sim::Bytes> stream;
  for (int r = 0; r < 4 * sim::kForeignKinds; ++r) {
    sim::MeterLevels levels{};
    for (std::size_t m = 0; m < levels.size(); ++m)
      levels[m] = kLevels[(std::size_t(r) + m) % std::size(kLevels)];
    stream.push_back(sim::meterReply(0, levels));
    if (r % 4 == 3) stream.push_back(sim::foreignFrame(r / 4));
  }
  return stream;
}

void replyStream(benchmark::State& state) {
  StartedWindow w;
  const std::vector<sim::Bytes> stream = pollingStream();
  std::size_t next = 0;
  for (auto _ : state) w.dispatch(stream[next++ % stream.size()]);
  benchmark::DoNotOptimize(w.window.model().link.receiveHexBuffer.data());
}
BENCHMARK(replyStream)->Unit(benchmark::kMicrosecond)->DisplayAggregatesOnly(true);

}  // namespace
}  // namespace z9k

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
