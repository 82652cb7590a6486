#include "ui/main/route_navigation.h"

#include "ui/main/main_window.h"
#include "ui/main/route_page.h"

namespace z9k {

void bindRouteNavigation(MainWindow& window, const RoutePage& route) {
  for (const NavigationButton& b : route.navigationButtons()) {
    b.button.onClick = [&window, sheet = b.sheet](Control*) { window.ShowSheet(sheet); };
  }
}

}  // namespace z9k
