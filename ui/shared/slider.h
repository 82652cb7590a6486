// The delay sliders: delay samples to the slider's pointer column and back, 0..48000
// samples across columns 16..224.
#pragma once

namespace z9k {

int delaySamplesToSliderX(int samples);
int sliderXToDelaySamples(int x);

}  // namespace z9k
