// The editor as main() starts it, on the one port and lock directory given on
// the command line, clicking Connect once its event loop runs: the child that
// the signal tests end. Exit code 3 says the close left the port open.
//
// With three more arguments, BUTTON FILE HOW, it then clicks the System page's
// load button BUTTON, answers its open dialog with FILE, and asks to close,
// by a SIGTERM or by the window's close box (HOW: "signal" or "closebox"), as
// soon as the upload's header is written.
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QMetaObject>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/qt/application.h"
#include "platform/serial/termios_port.h"
#include "platform/time/timer.h"
#include "testing/scripted_dialogs.h"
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

bool isUploadHeader(std::span<const std::uint8_t> bytes) {
  return (bytes.size() == 7 && bytes[6] == 0x05) || (bytes.size() == 8 && bytes[6] == 0x7F);
}

// The real port, which asks to close right after the first upload header is
// out: the request then lands in the pause before the image.
class CloseAfterHeaderPort final : public z9k::SerialPort {
 public:
  CloseAfterHeaderPort(std::unique_ptr<z9k::SerialPort> port, std::function<void()> askToClose)
      : port_(std::move(port)), askToClose_(std::move(askToClose)) {}

  bool open(const std::string& path) override { return port_->open(path); }
  void close() override { port_->close(); }
  bool isOpen() const override { return port_->isOpen(); }
  bool broken() const override { return port_->broken(); }
  bool hungUp() const override { return port_->hungUp(); }
  bool write(std::span<const std::uint8_t> bytes) override {
    const bool written = port_->write(bytes);
    if (written && askToClose_ && isUploadHeader(bytes)) std::exchange(askToClose_, {})();
    return written;
  }
  std::optional<std::size_t> bytesWaiting() override { return port_->bytesWaiting(); }
  long read(std::uint8_t* buf, std::size_t max) override { return port_->read(buf, max); }
  void purgeReceive() override { port_->purgeReceive(); }
  bool startReader() override { return port_->startReader(); }
  void handlerDone() override { port_->handlerDone(); }
  std::uint64_t session() const override { return port_->session(); }

 private:
  std::unique_ptr<z9k::SerialPort> port_;
  std::function<void()> askToClose_;
};

void pressCloseBox() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible()) w->close();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 6) return 2;
  const std::string port = argv[1];
  const std::string lockDir = argv[2];
  const bool uploads = argc == 6;
  const std::string button = uploads ? argv[3] : "";
  const std::string file = uploads ? argv[4] : "";
  const std::string how = uploads ? argv[5] : "";
  z9k::qt::Application app(argc, argv);
  z9k::ScriptedDialogs scripted;
  scripted.answerNext({file});
  std::function<void()> askToClose;
  if (how == "signal") {
    askToClose = [] { ::kill(::getpid(), SIGTERM); };
  } else if (how == "closebox") {
    askToClose = [] { QMetaObject::invokeMethod(qApp, pressCloseBox, Qt::QueuedConnection); };
  }
  z9k::MainWindow window(
      app.pump(), uploads ? static_cast<z9k::Dialogs&>(scripted) : app.dialogs(),
      [port] {
        return std::optional(std::vector<z9k::PortEntry>{{"ttyPTY", port}});
      },
      [lockDir, askToClose](z9k::SerialPort::NotifySink sink) {
        return std::make_unique<CloseAfterHeaderPort>(
            std::make_unique<z9k::TermiosPort>(std::move(sink), lockDir), askToClose);
      });
  window.onClose = [&app] { app.quit(); };
  window.prepareFirstShow();
  app.pump().post([&window] { window.shell().connectButton.userClick(); });
  // Once the handshake has ended and polling runs, the load begins.
  z9k::Timer startUpload(app.pump().timers(), "startUpload", 100, uploads);
  startUpload.onTimer = [&] {
    if (!window.link().timers().meterPoll.enabled()) return;
    startUpload.stop();
    window.showPage(window.shell().systemPage);
    window.form().get<z9k::Button>(button).userClick();
  };
  const int code = app.run(
      window.form(), [&window](int outerWidth) { window.resized(outerWidth); },
      [&window] { window.close(); });
  // The close path itself closes the port, before the window goes.
  return holdsDescriptorOn(port) ? 3 : code;
}
