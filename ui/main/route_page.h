// The "Route" page: the source list of every output, the routing diagram with
// its connections, and the diagram's navigation buttons.
#pragma once

#include <array>
#include <vector>

#include "platform/controls/controls.h"
#include "ui/main/page_context.h"

namespace z9k {

inline constexpr int kRouteWidth = 873;
inline constexpr int kRouteHeight = 473;

// The fixed background: input lines, output stubs, the three buses and their junctions.
Bitmap buildRouteBitmap();

// The connections of Out 1..6 (sources by list position, -1 for none) on a
// copy of the background.
void drawRouteConnections(Bitmap& target, const Bitmap& background,
                          const std::array<int, kOutputs>& sources);

// A button of the diagram and the page it shows.
struct NavigationButton {
  Button& button;
  TabSheet& page;
};

class RoutePage {
 public:
  explicit RoutePage(PageContext& ctx);
  RoutePage(const RoutePage&) = delete;
  RoutePage& operator=(const RoutePage&) = delete;

  // Start-up: the background, drawn once, then the first handler run.
  void buildAndDraw();

  // The shared change handler of the eight route lists.
  void routeChanged();
  // Each list shows its output's source as the model holds it, which the
  // route frame may have turned off; runs no handler.
  void showSources();

  // Output 0..7.
  ComboBox& routeList(int output) { return *routeLists_.at(std::size_t(output)); }
  Picture& diagram() { return *diagram_; }
  // In creation order: column by column, In A or Out 1 first.
  const std::vector<NavigationButton>& navigationButtons() const { return navigationButtons_; }

 private:
  PageContext& ctx_;
  Bitmap routeBitmap_;
  std::array<ComboBox*, kOutputs> routeLists_{};
  Picture* diagram_ = nullptr;
  std::vector<NavigationButton> navigationButtons_;
};

}  // namespace z9k
