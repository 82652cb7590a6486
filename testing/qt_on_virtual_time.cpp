/*
 * Runs pending Qt events first, then those of the wrapped host.
 */
#include "testing/qt_on_virtual_time.h"

#include <QCoreApplication>

namespace z9k::test {

void QtOnVirtualTime::processHostEvents() {
  QCoreApplication::processEvents();
  inner_.processHostEvents();
}

}  // namespace z9k::test
