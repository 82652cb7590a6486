/*
 * Turns a click on a spin half into one step of a band's stored code, with one rule table serving
 * frequency, gain and Q. The constructor routes each click to spinClicked, which calls step to
 * change the model, redraw and queue, then writes the stored value's text back into the field.
 */
#include "ui/filters/band_spins.h"

#include "device/codec/tables.h"
#include "ui/filters/code_texts.h"

namespace z9k {

namespace {

struct StepRule {
  std::array<int, kBands> DeviceSettings::*codes;
  int low;
  int high;
  int upDelta;  // a higher Q index is a smaller Q
  std::string (*text)(int);
};

// Rows are indexed by BandField's numeric value, so they must stay in the order Freq, Gain, Q.
const StepRule& rule(BandField value) {
  static const StepRule kRules[] = {
      {&DeviceSettings::eqFreqCode, codec::kEqFreqCodeMin, codec::kEqFreqCodeMax, 1, eqFreqText},
      {&DeviceSettings::eqGainCode, codec::kEqGainCodeMin, codec::kEqGainCodeMax, 1, eqGainText},
      {&DeviceSettings::eqQIndex, 0, codec::kQIndexMax, -1, qText},
  };
  return kRules[std::size_t(value)];
}

}  // namespace

BandSpins::BandSpins(FilterContext& ctx, EqBands& bands) : ctx_(ctx), bands_(bands) {
  for (BandField v : {BandField::Freq, BandField::Gain, BandField::Q}) {
    for (int b = 0; b < kBands; ++b) {
      SpinButtons& pair = bands.eqBandAt(b).spin(v);
      pair.onUpRightClick = [this, v, b](Control*) { spinClicked(v, b, true); };
      pair.onDownLeftClick = [this, v, b](Control*) { spinClicked(v, b, false); };
    }
  }
}

void BandSpins::step(BandField value, int b, bool up) {
  // Set before the range check because spinClicked reads it back even when the step is refused.
  ctx_.display.currentBand = b;
  const StepRule& r = rule(value);
  int& code = (ctx_.model.settings.*r.codes)[std::size_t(b)];
  // For Q, up from index 4 gives 3.
  const int next = code + (up ? r.upDelta : -r.upDelta);
  if (next < r.low || next > r.high) return;
  code = next;
  ctx_.graphs.updateBandCurve(ctx_.model.settings.eqBandType[std::size_t(b)]);
  ctx_.queue.queueEqBandMessage(b);
}

void BandSpins::spinClicked(BandField value, int b, bool up) {
  step(value, b, up);
  const StepRule& r = rule(value);
  const int band = ctx_.display.currentBand;
  Edit& e = bands_.eqBandAt(band).field(value);
  e.setText(r.text((ctx_.model.settings.*r.codes)[std::size_t(band)]));
  ctx_.fields.noteShown(e);
}

}  // namespace z9k
