// Renders every page of the editor's window to PNG files, with a fixed port
// listing so the pictures are the same on every machine: screenshots DIR
#include <cstdio>
#include <string>

#include "platform/qt/application.h"
#include "platform/qt/window_camera.h"
#include "ui/main/main_window.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  z9k::qt::Application app(argc, argv);
  z9k::MainWindow window(app.pump(), app.dialogs(), [] {
    return std::optional<std::vector<z9k::PortEntry>>(
        {{"ttyACM0", "/dev/ttyACM0"}, {"ttyUSB0", "/dev/ttyUSB0"}});
  });
  window.prepareFirstShow();
  window.resized(z9k::MainWindow::kClientWidth + z9k::MainWindow::kFrameWidth);
  z9k::qt::WindowCamera camera(window.form());
  int shot = 0;
  for (z9k::TabSheet* page : window.shell().pageControl.pages()) {
    if (!page->tabVisible()) continue;
    window.shell().pageControl.setActivePage(*page);
    std::string name = page->caption();
    std::erase(name, ' ');
    char file[64];
    std::snprintf(file, sizeof file, "/%02d-%s.png", ++shot, name.c_str());
    if (!camera.save(dir + file)) {
      std::fprintf(stderr, "cannot write %s%s\n", dir.c_str(), file);
      return 1;
    }
    std::printf("%s%s\n", dir.c_str(), file);
  }
  return 0;
}
