/*
 * Maps delay samples linearly to slider positions and back, 0 to 16 and 48000 to 224.
 */
#include "device/codec/slider.h"

#include "device/codec/extended.h"

namespace z9k::codec {

int DelaySamplesToSliderX(int samples) {
  return Trunc(static_cast<long double>(samples) * 208 / 48000 + 16);
}

int SliderXToDelaySamples(int x) {
  return Trunc(static_cast<long double>(x - 16) * 48000 / 208);
}

}  // namespace z9k::codec
