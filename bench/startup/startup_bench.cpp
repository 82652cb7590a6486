// What it costs to create the editor's window and show it, beside an empty
// window of the same size. Run offscreen: QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include "platform/qt/application.h"
#include "platform/qt/window_camera.h"
#include "ui/main/main_window.h"

namespace {

// Points at main's local Application, set before the benchmarks run and valid until they have
// ended.
z9k::qt::Application* app;

// A fixed list, so the editor's startup does not depend on the ports of the machine.
std::optional<std::vector<z9k::PortEntry>> twoPorts() {
  return std::vector<z9k::PortEntry>{{"ttyACM0", "/dev/ttyACM0"}, {"ttyUSB0", "/dev/ttyUSB0"}};
}

void emptyWindow(benchmark::State& state) {
  // Form and camera live for one iteration, so their destruction is timed along with creation and
  // rendering, as it is for the editor below.
  for (auto _ : state) {
    z9k::Form form(app->timers());
    form.window().setRect({0, 0, z9k::MainWindow::kClientWidth, z9k::MainWindow::kClientHeight});
    z9k::qt::WindowCamera camera(form);
    camera.render();
  }
}
BENCHMARK(emptyWindow)->Unit(benchmark::kMillisecond);

void editorStartup(benchmark::State& state) {
  for (auto _ : state) {
    z9k::MainWindow window(app->pump(), app->dialogs(), twoPorts);
    window.prepareFirstShow();
    // The width passed here includes the frame, while the empty window's rectangle takes the
    // client size alone.
    window.resized(z9k::MainWindow::kClientWidth + z9k::MainWindow::kFrameWidth);
    z9k::qt::WindowCamera camera(window.form());
    camera.render();
  }
}
BENCHMARK(editorStartup)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Must come first: both benchmarks reach timers, pump and dialogs through app.
  z9k::qt::Application application(argc, argv);
  app = &application;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
