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
  std::array<Panel*, kChannels> panels{};    // by channel; Panel2 holds In A, Panel1 In B
  std::array<Picture*, kChannels> graphs{};  // Image33 .. Image44 by channel
  Panel* Panel14 = nullptr;
  Picture* Image46 = nullptr;  // the view graph
};

// On TabSheet4 .. TabSheet15 and TabSheet18.
GraphPanels createGraphPanels(Form& form, const ShellControls& shell);

}  // namespace z9k
