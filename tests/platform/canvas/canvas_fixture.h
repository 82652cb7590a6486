// Helpers for canvas tests: bitmaps shown as rows of characters, so a wrong
// pixel shows where it is in the failure message.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/canvas/bitmap.h"

namespace z9k::test {

using Legend = std::vector<std::pair<Color, char>>;

// One string per row; a colour missing from the legend shows as '?'.
inline std::vector<std::string> picture(const Bitmap& b, const Legend& legend) {
  std::vector<std::string> rows;
  for (int y = 0; y < b.height(); ++y) {
    std::string row;
    for (int x = 0; x < b.width(); ++x) {
      char ch = '?';
      for (const auto& [color, c] : legend)
        if (b.pixel(x, y) == color) ch = c;
      row += ch;
    }
    rows.push_back(row);
  }
  return rows;
}

// The part of b at (x, y) of the given size, as a bitmap of its own.
inline Bitmap window(const Bitmap& b, int x, int y, int w, int h) {
  Bitmap out(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) out.setPixel(i, j, b.pixel(x + i, y + j));
  return out;
}

}  // namespace z9k::test
