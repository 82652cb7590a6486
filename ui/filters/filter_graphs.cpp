#include "ui/filters/filter_graphs.h"

#include <algorithm>
#include <span>

#include "device/codec/tables.h"
#include "ui/filters/band_handles.h"

namespace z9k {
namespace {

// Codes may arrive unclamped (a refresh passes them before its decode has
// clamped them); a lookup never leaves its table.
double frequencyOf(int code) {
  const int c = std::clamp(code, codec::kFrequencyCodeFirst, codec::kFrequencyCodeLast);
  return codec::FrequencyTable[std::size_t(c - codec::kFrequencyCodeFirst)];
}

double gainOf(int code) {
  const int c =
      std::clamp(code, codec::kGainCodeFirst, codec::kGainCodeFirst + codec::kGainTableSize - 1);
  return codec::GainTable[std::size_t(c - codec::kGainCodeFirst)];
}

}  // namespace

FilterGraphs::FilterGraphs(Form& form, ShellControls& shell, Model& model)
    : model_(model),
      shell_(shell),
      panels_(createGraphPanels(form, shell)),
      viewCanvas_(panels_.Image46->bitmap()) {
  canvases_.reserve(kChannels);
  for (Picture* p : panels_.graphs) canvases_.emplace_back(p->bitmap());
}

codec::GraphGeometry FilterGraphs::geometry() const {
  const DisplayState& d = model_.display;
  return {d.GraphWidth, d.GraphHeight, d.GraphLeftMargin, d.GraphRightMargin};
}

void FilterGraphs::BuildGrids() {
  model_.display.GraphWidth = kEqGraphWidth;
  model_.display.GraphHeight = kEqGraphHeight;
  BuildEqGridBitmap(kEqGraphWidth, kEqGraphHeight);
  BuildViewGridBitmap(kEqGraphWidth, kViewGraphHeight);
  viewCanvas_.draw(0, 0, viewGrid_.bitmap);
  Image46().invalidate();
}

void FilterGraphs::DrawFirstCurves() {
  for (int ch = 0; ch < kChannels; ++ch) {
    model_.display.CurrentBand = 6 * ch;
    UpdateBandCurve(0);
  }
}

void FilterGraphs::BuildEqGridBitmap(int width, int height) {
  eqGrid_ = BuildGridPicture(width, height, GridKind::Eq);
  model_.display.GraphLeftMargin = eqGrid_.leftMargin;
  model_.display.GraphRightMargin = eqGrid_.rightMargin;
}

void FilterGraphs::BuildViewGridBitmap(int width, int height) {
  viewGrid_ = BuildGridPicture(width, height, GridKind::View);
  model_.display.GraphLeftMargin = viewGrid_.leftMargin;
  model_.display.GraphRightMargin = viewGrid_.rightMargin;
}

bool FilterGraphs::bandInRange() const {
  const int b = model_.display.CurrentBand;
  return b >= 0 && b < kBands;
}

void FilterGraphs::UpdateBandCurve(int) {
  if (!bandInRange()) return;
  const int b = model_.display.CurrentBand;
  const DeviceSettings& s = model_.settings;
  const codec::GraphGeometry g = geometry();
  model_.display.BandHandles[std::size_t(b)] = {
      codec::FreqToGraphX(frequencyOf(s.EqFreqCode[std::size_t(b)]), g),
      codec::GainDbToGraphY(gainOf(s.EqGainCode[std::size_t(b)]), g)};
  const int ch = b / 6;
  DrawEqGrid(ch);
  DrawBandHandles(ch);
}

void FilterGraphs::DrawEqGrid(int ch) {
  canvases_.at(std::size_t(ch)).draw(0, 0, eqGrid_.bitmap);
}

void FilterGraphs::DrawBandHandles(int ch) {
  const auto& all = model_.display.BandHandles;
  z9k::DrawBandHandles(canvases_.at(std::size_t(ch)),
                       std::span<const Point, 6>(all.data() + 6 * ch, 6));
  graph(ch).invalidate();
}

}  // namespace z9k
