// The editor as main() starts it, on the one port and lock directory given on
// the command line, clicking Connect once its event loop runs: the child that
// the signal tests end. Exit code 3 says the close left the port open.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/qt/application.h"
#include "platform/serial/termios_port.h"
#include "ui/main/main_window.h"

namespace {

// Whether any descriptor of this process leads to the terminal at path.
bool holdsDescriptorOn(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path device = fs::canonical(path, ec);
  for (const auto& fd : fs::directory_iterator("/proc/self/fd", ec)) {
    if (fs::read_symlink(fd.path(), ec) == device) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::string port = argv[1];
  const std::string lockDir = argv[2];
  z9k::qt::Application app(argc, argv);
  z9k::MainWindow window(
      app.pump(), app.dialogs(),
      [port] {
        return std::optional(std::vector<z9k::PortEntry>{{"ttyPTY", port}});
      },
      [lockDir](z9k::SerialPort::NotifySink sink) {
        return std::make_unique<z9k::TermiosPort>(std::move(sink), lockDir);
      });
  window.onClose = [&app] { app.quit(); };
  window.prepareFirstShow();
  app.pump().post([&window] { window.shell().connectButton.userClick(); });
  const int code = app.run(
      window.form(), [&window](int outerWidth) { window.resized(outerWidth); },
      [&window] { window.close(); });
  // The close path itself closes the port, before the window goes.
  return holdsDescriptorOn(port) ? 3 : code;
}
