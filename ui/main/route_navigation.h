// The navigation buttons of the route diagram: each shows one page.
#pragma once

namespace z9k {

class MainWindow;

// The sheet (1..18) that navigation button RzButton<n> shows, 0 for any other n.
int NavigationSheet(int buttonNumber);

// Binds RzButton38..RzButton81, which the Route page makes, to their pages.
void BindRouteNavigation(MainWindow& window);

}  // namespace z9k
