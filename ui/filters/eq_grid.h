// The grid pictures behind every graph: black ground, green frame, gain and
// logarithmic frequency lines and yellow labels, built once at start.
#pragma once

#include <array>

#include "platform/canvas/bitmap.h"

namespace z9k {

inline constexpr int kGridFrequencies = 27;  // 20..100, 200..1000, 2000..10000 Hz

struct GridPicture {
  Bitmap bitmap;
  std::array<int, kGridFrequencies> gridX{};  // x of each frequency line, rising
  std::array<int, 9> gridY{};                 // [1..8]: y of the gain lines; [3] is 0 dB
  int leftMargin = 0;
  int rightMargin = 0;
};

enum class GridKind { Eq, View };

// The labels' rows differ between the EQ and the taller view graph; every line
// follows width and height. Text needs a QGuiApplication.
GridPicture buildGridPicture(int width, int height, GridKind kind);

}  // namespace z9k
