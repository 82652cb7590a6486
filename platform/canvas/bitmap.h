// A 32-bit pixel buffer: what pictures show and what the canvas draws on.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas/color.h"

namespace z9k {

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color fill = colors::kWhite)
      : width_(width > 0 ? width : 0),
        height_(height > 0 ? height : 0),
        pixels_(std::size_t(width_) * std::size_t(height_), fill.argb()) {}

  int width() const { return width_; }
  int height() const { return height_; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Color pixel(int x, int y) const { return Color::fromArgb(pixels_[index(x, y)]); }
  void setPixel(int x, int y, Color c) {
    if (contains(x, y)) {
      pixels_[index(x, y)] = c.argb();
      ++revision_;
    }
  }

  // Rows top to bottom, 0xFFRRGGBB each; writers through data() call touch().
  const std::uint32_t* data() const { return pixels_.data(); }
  std::uint32_t* data() { return pixels_.data(); }
  void touch() { ++revision_; }

  // Grows on every change, so a view can tell when to repaint.
  std::uint64_t revision() const { return revision_; }

 private:
  std::size_t index(int x, int y) const {
    return std::size_t(y) * std::size_t(width_) + std::size_t(x);
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
  std::uint64_t revision_ = 0;
};

}  // namespace z9k
