// The navigation buttons of the route diagram: each shows one page.
#pragma once

namespace z9k {

class MainWindow;
class RoutePage;

void bindRouteNavigation(MainWindow& window, const RoutePage& route);

}  // namespace z9k
