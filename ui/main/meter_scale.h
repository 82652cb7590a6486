// The scale beside every level meter: dB marks on a white 30 x 235 picture,
// made once at start and copied onto the twelve scale pictures.
#pragma once

#include "platform/canvas/bitmap.h"

namespace z9k {

inline constexpr int kMeterScaleWidth = 30;
inline constexpr int kMeterScaleHeight = 235;

Bitmap makeMeterScaleBitmap();

}  // namespace z9k
