/*
 * Turns the model's filter codes into stored dB rows and paints them on the channel graphs and the
 * view graph. A band's codes become a handle position, the handle gives the curve, the row is
 * stored, and the channel's line is drawn as the sum of its rows. The display state supplies the
 * current band or crossover and the geometry, so callers set those first, and buildGrids has to
 * run before a curve is drawn. The view graph reads the same rows but is repainted separately.
 */
#include "ui/filters/filter_graphs.h"

#include <algorithm>
#include <span>

#include "device/codec/tables.h"
#include "ui/filters/band_curves.h"
#include "ui/filters/band_handles.h"
#include "ui/filters/crossover_curves.h"
#include "ui/filters/sum_line.h"

namespace z9k {
namespace {

// Codes may arrive unclamped (a refresh passes them before its decode has
// clamped them); a lookup never leaves its table.
double frequencyOf(int code) {
  const int c = std::clamp(code, codec::kFrequencyCodeFirst, codec::kFrequencyCodeLast);
  return codec::kFrequencyTable[std::size_t(c - codec::kFrequencyCodeFirst)];
}

double gainOf(int code) {
  const int c =
      std::clamp(code, codec::kGainCodeFirst, codec::kGainCodeFirst + codec::kGainTableSize - 1);
  return codec::kGainTable[std::size_t(c - codec::kGainCodeFirst)];
}

double bandwidthOf(int qIndex) {
  return codec::kBandwidthTable[std::size_t(std::clamp(qIndex, 0, codec::kQIndexMax))];
}

bool hasColumns(int width) {
  return lastColumn(width) >= kFirstColumn;
}

}  // namespace

FilterGraphs::FilterGraphs(Form& form, ShellControls& shell, const Model& model,
                           DisplayState& display)
    : model_(model),
      display_(display),
      shell_(shell),
      panels_(createGraphPanels(form, shell)),
      viewBoxes_(createViewBoxes(form, shell.viewPage)),
      viewCanvas_(panels_.viewGraph->bitmap()) {
  canvases_.reserve(kChannels);
  for (Picture* p : panels_.eqGraphs) canvases_.emplace_back(p->bitmap());
  for (CheckBox* box : viewBoxes_) box->onClick = [this](Control*) { viewBoxClicked(); };
  // Chained after whatever another page bound, so the change can be shared.
  Handler& change = shell.pageControl.onChange;
  // The earlier handler is captured before change is overwritten, so it still runs, and runs
  // first.
  change = [this, previous = change](Control* s) {
    if (previous) previous(s);
    pageChanged();
  };
}

GraphGeometry FilterGraphs::geometry() const {
  const DisplayState& d = display_;
  return {d.graphWidth, d.graphHeight, d.graphLeftMargin, d.graphRightMargin};
}

void FilterGraphs::buildGrids() {
  display_.graphWidth = kEqGraphWidth;
  display_.graphHeight = kEqGraphHeight;
  buildEqGridBitmap(kEqGraphWidth, kEqGraphHeight);
  buildViewGridBitmap(kEqGraphWidth, kViewGraphHeight);
  viewCanvas_.draw(0, 0, viewGrid_.bitmap);
  viewGraph().invalidate();
}

void FilterGraphs::drawFirstCurves() {
  for (int ch = 0; ch < kChannels; ++ch) {
    // Bands are numbered across channels, six each, so this takes 0, 6, .. 66 and leaves
    // currentBand at 66.
    display_.currentBand = 6 * ch;
    updateBandCurve(Peq);
  }
}

void FilterGraphs::buildEqGridBitmap(int width, int height) {
  eqGrid_ = buildGridPicture(width, height, GridKind::Eq);
  // The margins depend on width alone, so with one width for both grids it does not matter that
  // the view's are stored last; different widths would shift the EQ handles and curves.
  display_.graphLeftMargin = eqGrid_.leftMargin;
  display_.graphRightMargin = eqGrid_.rightMargin;
}

void FilterGraphs::buildViewGridBitmap(int width, int height) {
  viewGrid_ = buildGridPicture(width, height, GridKind::View);
  display_.graphLeftMargin = viewGrid_.leftMargin;
  display_.graphRightMargin = viewGrid_.rightMargin;
}

bool FilterGraphs::bandInRange() const {
  const int b = display_.currentBand;
  return b >= 0 && b < kBands;
}

void FilterGraphs::updateBandCurve(int type) {
  if (!bandInRange()) return;
  const int b = display_.currentBand;
  const DeviceSettings& s = model_.settings;
  const GraphGeometry g = geometry();
  // The handle is placed before the curve because the peaking and shelf code reads frequency and
  // gain back from it.
  display_.bandHandles[std::size_t(b)] = {
      freqToGraphX(frequencyOf(s.eqFreqCode[std::size_t(b)]), g),
      gainDbToGraphY(gainOf(s.eqGainCode[std::size_t(b)]), g)};
  // Band 14 belongs to channel 2, as its third band.
  const int ch = b / 6;
  drawEqGrid(ch);
  switch (type) {
    case Peq:
      computePeakingCurve();
      break;
    case Ls6:
    case Ls12:
      computeLowShelfCurve();
      break;
    case Hs6:
    case Hs12:
      computeHighShelfCurve();
      break;
    default:
      break;  // no row, no line: the grid and the handles only
  }
  drawBandHandles(ch);
}

void FilterGraphs::computeBandRow(const Section& section, double pi) {
  const int b = display_.currentBand;
  const GraphGeometry g = geometry();
  // Below width 49 no column exists, so the row keeps its old values.
  if (hasColumns(g.width))
    fillRow(rows_->bandCurves[std::size_t(b)], std::span(&section, 1), g, pi);
  drawChannelSumCurve(b / 6);
}

// The curves take fc and g from the handle's pixel, not from the codes.
void FilterGraphs::computePeakingCurve() {
  // Checked here too, since this can be called without updateBandCurve, and -1 cast to size_t
  // would index far outside the arrays.
  if (!bandInRange()) return;
  const std::size_t b = std::size_t(display_.currentBand);
  const Point h = display_.bandHandles[b];
  const double fc = columnFrequency(h.x, geometry());
  const double gain = handleGainDb(h.y, display_.graphHeight);
  computeBandRow(peakingSection(fc, gain, bandwidthOf(model_.settings.eqQIndex[b])), kPeakingPi);
}

void FilterGraphs::computeLowShelfCurve() {
  if (!bandInRange()) return;
  const std::size_t b = std::size_t(display_.currentBand);
  const Point h = display_.bandHandles[b];
  computeBandRow(lowShelfSection(model_.settings.eqBandType[b], columnFrequency(h.x, geometry()),
                                 handleGainDb(h.y, display_.graphHeight)),
                 kPi);
}

void FilterGraphs::computeHighShelfCurve() {
  if (!bandInRange()) return;
  const std::size_t b = std::size_t(display_.currentBand);
  const Point h = display_.bandHandles[b];
  computeBandRow(highShelfSection(model_.settings.eqBandType[b], columnFrequency(h.x, geometry()),
                                  handleGainDb(h.y, display_.graphHeight)),
                 kPi);
}

void FilterGraphs::computeHighpassCurve(int type) {
  computeCrossoverRow(highpassSections, type);
}

void FilterGraphs::computeLowpassCurve(int type) {
  computeCrossoverRow(lowpassSections, type);
}

void FilterGraphs::computeCrossoverRow(CrossoverSections (*sectionsOf)(int type, double f),
                                       int type) {
  const int i = display_.currentCrossover;
  if (i < 0 || i >= kCrossovers) return;
  const GraphGeometry g = geometry();
  // Unlike a band, a crossover has no handle, so its frequency comes straight from the code's
  // table entry.
  const double f = frequencyOf(model_.settings.crossoverFreqCode[std::size_t(i)]);
  if (hasColumns(g.width)) fillRow(rows_->crossoverCurves[std::size_t(i)], sectionsOf(type, f), g);
  // Two crossovers per output, and outputs start at channel 4: crossover 5 is channel 6's
  // low-pass.
  drawChannelSumCurve(4 + i / 2);
}

void FilterGraphs::drawChannelSumCurve(int ch) {
  Canvas& c = canvases_.at(std::size_t(ch));
  c.pen.color = colors::kRed;
  const ChannelSum sum(*rows_, ch, model_.settings.bandEnableMask[std::size_t(ch)]);
  // Height less 38 is the span of +15 to -30 dB: 277 rows at height 315, which puts 0 dB at 92 +
  // 16 = 108, on the grid's own 0 dB line.
  drawSumLine(c, display_.graphWidth, display_.graphHeight - 38, [&](int x) { return sum.at(x); });
}

void FilterGraphs::drawEqGrid(int ch) {
  canvases_.at(std::size_t(ch)).draw(0, 0, eqGrid_.bitmap);
}

void FilterGraphs::drawBandHandles(int ch) {
  const auto& all = display_.bandHandles;
  // Qualified, because the member of the same name hides the free function.
  z9k::drawBandHandles(canvases_.at(std::size_t(ch)),
                       std::span<const Point, 6>(all.data() + 6 * ch, 6));
  // The repaint is requested here and not by the grid or sum drawing, so a crossover redraw has to
  // end with the handles as well.
  eqGraph(ch).invalidate();
}

void FilterGraphs::redrawViewGraph() {
  z9k::redrawViewGraph(viewCanvas_, viewGrid_.bitmap, viewBoxes_, *rows_, display_.graphWidth);
  viewGraph().invalidate();
}

void FilterGraphs::pageChanged() {
  // Rows may have changed while another page was showing, and storing a row does not repaint the
  // view, so it is brought up to date on arrival.
  if (shell_.pageControl.activePage() == &shell_.viewPage) redrawViewGraph();
}

void FilterGraphs::viewBoxClicked() {
  redrawViewGraph();
}

}  // namespace z9k
