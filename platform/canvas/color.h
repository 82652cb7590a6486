// Colours as RGB triples, the way the window layout gives them.
#pragma once

#include <cstdint>

namespace z9k {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  constexpr bool operator==(const Color&) const = default;
  // 0xFFRRGGBB, the pixel format of Bitmap (and of QImage::Format_RGB32).
  constexpr std::uint32_t argb() const {
    return 0xFF000000u | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b;
  }
  static constexpr Color fromArgb(std::uint32_t p) {
    return {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)};
  }
};

constexpr Color rgb(int r, int g, int b) {
  return {std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)};
}

namespace colors {
inline constexpr Color kBlack = rgb(0, 0, 0);
inline constexpr Color kWhite = rgb(255, 255, 255);
inline constexpr Color kRed = rgb(255, 0, 0);
// System colours, fixed to their usual values.
inline constexpr Color kGradientInactiveCaption = rgb(215, 228, 242);
inline constexpr Color kMenu = rgb(240, 240, 240);
inline constexpr Color kWindowText = rgb(0, 0, 0);
inline constexpr Color kWindow = rgb(255, 255, 255);
inline constexpr Color kBtnFace = rgb(240, 240, 240);
}  // namespace colors

}  // namespace z9k
