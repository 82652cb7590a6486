// The three spin pairs of every EQ band: one step of the stored code down or
// up its table, redraw and queue, then the field rewritten from the model.
#pragma once

#include "ui/filters/eq_bands.h"

namespace z9k {

class BandSpins {
 public:
  // Binds both halves of all 216 pairs.
  BandSpins(FilterContext& ctx, EqBands& bands);
  BandSpins(const BandSpins&) = delete;
  BandSpins& operator=(const BandSpins&) = delete;

  // Up makes the shown number larger. At the end of the range nothing is
  // stored or queued.
  void step(BandField value, int b, bool up);
  // The pair's handler: the step, then the field shows the stored value. The
  // remembered text of the field protocol is left alone.
  void spinClicked(BandField value, int b, bool up);

 private:
  FilterContext& ctx_;
  EqBands& bands_;
};

}  // namespace z9k
