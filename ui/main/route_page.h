// The "Route" page: the source list of every output, the routing diagram with
// its connections, and the diagram's navigation buttons.
#pragma once

#include <array>

#include "platform/controls/controls.h"
#include "ui/main/page_context.h"

namespace z9k {

inline constexpr int kRouteWidth = 873;
inline constexpr int kRouteHeight = 473;

// The fixed background: input lines, output stubs, the three buses and their junctions.
Bitmap BuildRouteBitmap();

// The connections of Out 1..6 (sources by list position, -1 for none) on a
// copy of the background.
void DrawRouteConnections(Bitmap& target, const Bitmap& background,
                          const std::array<int, kOutputs>& sources);

class RoutePage {
 public:
  explicit RoutePage(PageContext& ctx);
  RoutePage(const RoutePage&) = delete;
  RoutePage& operator=(const RoutePage&) = delete;

  // Start-up: the background, drawn once, then the first handler run.
  void BuildAndDraw();

  // The shared change handler of the eight route lists.
  void RzComboBox123Change();

  ComboBox& routeList(int output) { return *lists_[std::size_t(output - 1)]; }
  Picture& diagram() { return *diagram_; }

 private:
  PageContext& ctx_;
  Bitmap routeBitmap_;
  std::array<ComboBox*, kOutputs> lists_{};
  Picture* diagram_ = nullptr;
};

}  // namespace z9k
