// Everything the user sets on the filter side of the channel pages: the EQ
// band controls.
#pragma once

#include "ui/filters/eq_bands.h"

namespace z9k {

struct FilterPages {
  explicit FilterPages(FilterContext& ctx) : bands(ctx) {}

  EqBands bands;
};

}  // namespace z9k
