/*
 * Gives each button of the route diagram a click handler that shows the page stored with it.
 */
#include "ui/main/route_navigation.h"

#include "ui/main/main_window.h"
#include "ui/main/route_page.h"

namespace z9k {

void bindRouteNavigation(MainWindow& window, const RoutePage& route) {
  for (const NavigationButton& b : route.navigationButtons()) {
    // Captures the page itself, not the loop's entry.
    b.button.onClick = [&window, &page = b.page](Control*) { window.showPage(page); };
  }
}

}  // namespace z9k
