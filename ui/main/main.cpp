// The program: the main window on the steady clock, shown through Qt.
#include "platform/qt/application.h"
#include "platform/serial/port_list.h"
#include "ui/main/main_window.h"

int main(int argc, char** argv) {
  z9k::qt::Application app(argc, argv);
  z9k::MainWindow window(app.pump(), app.dialogs(), [] { return z9k::listSerialPorts({}); });
  window.onClose = [&app] { app.quit(); };
  window.prepareFirstShow();
  return app.run(
      window.form(), [&window](int outerWidth) { window.resized(outerWidth); },
      [&window] { window.close(); });
}
