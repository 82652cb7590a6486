// Everything the user sets on the filter side of the channel pages: the EQ
// band controls with their spin pairs.
#pragma once

#include "ui/filters/band_spins.h"
#include "ui/filters/eq_bands.h"

namespace z9k {

struct FilterPages {
  explicit FilterPages(FilterContext& ctx) : bands(ctx), spins(ctx, bands) {}

  EqBands bands;
  BandSpins spins;
};

}  // namespace z9k
