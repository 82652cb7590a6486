#include "ui/filters/graph_panels.h"

#include <string>

namespace z9k {
namespace {

// The layout numbered the first two panels the other way round.
constexpr std::array<int, kChannels> kPanelNumber = {2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

}  // namespace

GraphPanels createGraphPanels(Form& form, const ShellControls& shell) {
  GraphPanels g;
  for (int ch = 0; ch < kChannels; ++ch) {
    TabSheet& page = *shell.TabSheets[std::size_t(4 + ch)];
    Panel& panel = form.add<Panel>("Panel" + std::to_string(kPanelNumber[std::size_t(ch)]), page,
                                   {29, 199, kEqGraphWidth, kEqGraphHeight});
    g.panels[std::size_t(ch)] = &panel;
    g.graphs[std::size_t(ch)] = &form.add<Picture>("Image" + std::to_string(33 + ch), panel,
                                                   {0, 0, kEqGraphWidth, kEqGraphHeight});
  }
  TabSheet& view = *shell.TabSheets[18];
  g.Panel14 = &form.add<Panel>("Panel14", view, {21, 16, kEqGraphWidth, kViewGraphHeight});
  g.Panel14->setColor(rgb(250, 250, 250));
  g.Image46 = &form.add<Picture>("Image46", *g.Panel14, {0, 0, kEqGraphWidth, kViewGraphHeight});
  return g;
}

}  // namespace z9k
