// Everything the user sets on the filter side of the channel pages: the EQ
// band controls with their spin pairs and handle drag, and the crossovers.
#pragma once

#include "ui/filters/band_drag.h"
#include "ui/filters/band_spins.h"
#include "ui/filters/crossovers.h"
#include "ui/filters/eq_bands.h"

namespace z9k {

struct FilterPages {
  explicit FilterPages(FilterContext& ctx)
      : crossovers(ctx), bands(ctx), spins(ctx, bands), drag(ctx, bands) {}

  // Made first, so Tab reaches the crossover group before the band group.
  Crossovers crossovers;
  EqBands bands;
  BandSpins spins;
  BandDrag drag;
};

}  // namespace z9k
