// The graph panels and pictures of the twelve channel pages and of the "view"
// page, at their places in the layout.
#pragma once

#include <array>

#include "device/settings_model.h"
#include "platform/controls/controls.h"
#include "ui/shared/shell_controls.h"

namespace z9k {

inline constexpr int kEqGraphWidth = 948;
inline constexpr int kEqGraphHeight = 315;
inline constexpr int kViewGraphHeight = 465;

struct GraphPanels {
  std::array<Panel*, kChannels> eqGraphPanels{};  // by channel
  std::array<Picture*, kChannels> eqGraphs{};     // by channel
  Panel* viewGraphPanel = nullptr;
  Picture* viewGraph = nullptr;
};

// On the twelve channel pages and the "view" page.
GraphPanels createGraphPanels(Form& form, const ShellControls& shell);

}  // namespace z9k
