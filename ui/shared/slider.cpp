/*
 * Scales linearly between delay samples and slider columns: 24000 samples give column 120, and
 * column 120 gives 24000.
 */
#include "ui/shared/slider.h"

#include "device/codec/extended.h"

namespace z9k {

int delaySamplesToSliderX(int samples) {
  return codec::trunc(static_cast<long double>(samples) * 208 / 48000 + 16);
}

int sliderXToDelaySamples(int x) {
  return codec::trunc(static_cast<long double>(x - 16) * 48000 / 208);
}

}  // namespace z9k
