/*
 * Creates a panel with a picture filling it on each channel page, and a taller pair on the view
 * page. The returned pointers are indexed by channel, the order FilterGraphs relies on for its
 * canvases.
 */
#include "ui/filters/graph_panels.h"

#include <string>

namespace z9k {
GraphPanels createGraphPanels(Form& form, const ShellControls& shell) {
  GraphPanels g;
  for (int ch = 0; ch < kChannels; ++ch) {
    TabSheet& page = shell.channelPage(ch);
    const std::string index = "[" + std::to_string(ch) + "]";
    Panel& panel =
        form.add<Panel>("eqGraphPanels" + index, page, {29, 199, kEqGraphWidth, kEqGraphHeight});
    g.eqGraphPanels[std::size_t(ch)] = &panel;
    // The picture's position is relative to its panel, so 0, 0 with equal size covers it fully.
    g.eqGraphs[std::size_t(ch)] =
        &form.add<Picture>("eqGraphs" + index, panel, {0, 0, kEqGraphWidth, kEqGraphHeight});
  }
  TabSheet& view = shell.viewPage;
  g.viewGraphPanel =
      &form.add<Panel>("viewGraphPanel", view, {21, 16, kEqGraphWidth, kViewGraphHeight});
  g.viewGraphPanel->setColor(rgb(250, 250, 250));
  g.viewGraph =
      &form.add<Picture>("viewGraph", *g.viewGraphPanel, {0, 0, kEqGraphWidth, kViewGraphHeight});
  return g;
}

}  // namespace z9k
