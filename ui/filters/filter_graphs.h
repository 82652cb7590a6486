// The response graphs of the channel pages and of the "view" page: the grids,
// the stored response rows, the band curves, the crossover curves and the handles.
#pragma once

#include <memory>
#include <vector>

#include "device/settings_model.h"
#include "platform/canvas/canvas.h"
#include "platform/controls/controls.h"
#include "ui/filters/crossover_curves.h"
#include "ui/filters/eq_grid.h"
#include "ui/filters/graph_panels.h"
#include "ui/filters/response_rows.h"
#include "ui/filters/view_page.h"
#include "ui/shared/display_state.h"
#include "ui/shared/graph.h"
#include "ui/shared/shell_controls.h"

namespace z9k {

class FilterGraphs {
 public:
  // Makes the graph panels and the view page's controls and binds the view
  // boxes and the page control's change to the view redraw.
  FilterGraphs(Form& form, ShellControls& shell, const Model& model, DisplayState& display);
  FilterGraphs(const FilterGraphs&) = delete;
  FilterGraphs& operator=(const FilterGraphs&) = delete;

  // Start-up: the geometry, both grids, and the bare view grid on the view graph.
  void buildGrids();
  // Start-up: band 1 of every channel, so every graph is drawn once.
  void drawFirstCurves();

  // Also set the frequency margins that the pixel conversions use.
  void buildEqGridBitmap(int width, int height);
  void buildViewGridBitmap(int width, int height);

  // For display.currentBand: places its handle from its codes, recomputes its row
  // for the type (0 peaking, 1-2 low shelf, 3-4 high shelf, other: none) and
  // redraws its channel's graph. Does nothing when currentBand is not a band.
  void updateBandCurve(int type);
  // Recompute currentBand's row from its handle, then draw its channel's sum.
  void computePeakingCurve();
  void computeLowShelfCurve();
  void computeHighShelfCurve();
  // For display.currentCrossover (even: high-pass, odd: low-pass); a type outside the
  // list gives a flat row. Draw only the output's sum; the caller draws the grid
  // before and the handles after.
  void computeHighpassCurve(int type);
  void computeLowpassCurve(int type);

  // The enabled bands and, for an output, both crossovers, in red.
  void drawChannelSumCurve(int ch);
  // The grid over the whole graph of channel ch, the first step of every redraw.
  void drawEqGrid(int ch);
  // The six handles on top, the last step of every redraw.
  void drawBandHandles(int ch);

  void redrawViewGraph();
  // Redraws the view graph only while the "view" page is active.
  void pageChanged();
  // Every view box: redraws the view graph, whatever page is active.
  void viewBoxClicked();

  GraphGeometry geometry() const;
  Picture& eqGraph(int ch) { return *panels_.eqGraphs.at(std::size_t(ch)); }
  Picture& viewGraph() { return *panels_.viewGraph; }
  const ViewBoxes& viewBoxes() const { return viewBoxes_; }
  const GridPicture& eqGrid() const { return eqGrid_; }
  const GridPicture& viewGrid() const { return viewGrid_; }
  ResponseRows& rows() { return *rows_; }

 private:
  bool bandInRange() const;
  void computeBandRow(const Section& section, double pi);
  void computeCrossoverRow(CrossoverSections (*sectionsOf)(int type, double f), int type);

  const Model& model_;
  DisplayState& display_;
  ShellControls& shell_;
  GraphPanels panels_;
  ViewBoxes viewBoxes_;
  GridPicture eqGrid_;
  GridPicture viewGrid_;
  // 700 kB: kept off the stack of whoever holds the window.
  std::unique_ptr<ResponseRows> rows_ = std::make_unique<ResponseRows>();
  // Pen, brush and font persist per picture, as each graph's drawing surface does.
  std::vector<Canvas> canvases_;
  Canvas viewCanvas_;
};

}  // namespace z9k
