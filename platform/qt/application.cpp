#include "platform/qt/application.h"

#include <QApplication>
#include <QWidget>

namespace z9k::qt {

int runEditor(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Z9K"));
  window.setFixedSize(1114, 616);
  window.show();
  return app.exec();
}

}  // namespace z9k::qt
