#include "ui/filters/band_drag.h"

#include <algorithm>

#include "device/codec/tables.h"
#include "ui/filters/code_texts.h"
#include "ui/shared/graph.h"

namespace z9k {

namespace {
constexpr int kHitRadius = 8;  // exclusive: 15 x 15 pixels around the centre
constexpr int kLeftmostX = 97;
constexpr int kRightmostX = 908;
constexpr int kTopY = 18;
constexpr int kBottomY = 255;
}  // namespace

BandDrag::BandDrag(FilterContext& ctx, EqBands& bands) : ctx_(ctx), bands_(bands) {
  for (int ch = 0; ch < kChannels; ++ch) {
    Picture& g = ctx.graphs.eqGraph(ch);
    g.onMouseDown = [this, ch](Control*, MouseButton, ShiftState, int x, int y) {
      graphPressed(ch, x, y);
    };
    g.onMouseMove = [this, ch](Control*, ShiftState s, int x, int y) {
      graphMouseMoved(ch, s, x, y);
    };
    g.onMouseUp = [this](Control*, MouseButton, ShiftState, int, int) { graphReleased(); };
    g.onCaptureLost = [this](Control*) { graphReleased(); };
  }
}

void BandDrag::graphPressed(int ch, int x, int y) {
  // A field that holds the focus applies before anything is dragged.
  ctx_.shell.pageControl.setFocus();
  // A press off every handle drags nothing, whatever drag a lost release left.
  ctx_.drag.end();
  DisplayState& d = ctx_.display;
  for (int b = kBandsPerChannel * ch; b < kBandsPerChannel * (ch + 1); ++b) {
    const Point h = d.bandHandles[std::size_t(b)];
    if (std::abs(x - h.x) < kHitRadius && std::abs(y - h.y) < kHitRadius) {
      d.currentBand = b;
      ctx_.drag.begin(ctx_.graphs.eqGraph(ch), b);
      return;
    }
  }
}

void BandDrag::graphMouseMoved(int ch, ShiftState shift, int x, int y) {
  if (!ctx_.drag.moveActs(ctx_.graphs.eqGraph(ch), shift)) return;
  DisplayState& d = ctx_.display;
  DeviceSettings& s = ctx_.model.settings;
  // The band pressed on this graph; the curve and the queued frame act on the
  // current band, which a program taken in meanwhile may have moved.
  const int b = ctx_.drag.band();
  d.currentBand = b;
  Point& h = d.bandHandles[std::size_t(b)];
  // Each axis follows the pointer only within its range.
  if (x >= kLeftmostX && x <= kRightmostX) h.x = x;
  if (y >= kTopY && y <= kBottomY) h.y = y;
  const GraphGeometry g = ctx_.graphs.geometry();
  s.eqFreqCode[std::size_t(b)] =
      std::clamp(graphXToFreqCode(h.x, g), codec::kEqFreqCodeMin, codec::kEqFreqCodeMax);
  s.eqGainCode[std::size_t(b)] =
      std::clamp(graphYToEqGainCode(h.y, g), codec::kEqGainCodeMin, codec::kEqGainCodeMax);
  ctx_.graphs.drawEqGrid(ch);
  for (BandField f : {BandField::Gain, BandField::Freq}) {
    Edit& e = bands_.eqBandAt(b).field(f);
    e.setText(f == BandField::Gain ? eqGainText(s.eqGainCode[std::size_t(b)])
                                   : eqFreqText(s.eqFreqCode[std::size_t(b)]));
    ctx_.fields.noteShown(e);
  }
  ctx_.graphs.updateBandCurve(s.eqBandType[std::size_t(b)]);
  ctx_.queue.queueEqBandMessage(b);
}

void BandDrag::graphReleased() {
  ctx_.drag.end();
}

}  // namespace z9k
