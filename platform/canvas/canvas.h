// Drawing on a bitmap with the desktop library's pixel rules: a pen, brush, font
// and current point that persist per canvas; shapes rasterised here, text by Qt.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/canvas/bitmap.h"
#include "platform/canvas/color.h"
#include "platform/canvas/font.h"
#include "platform/canvas/point.h"

namespace z9k {

struct Pen {
  Color color = colors::kBlack;
  int width = 1;  // below 1 draws as 1
};

enum class BrushStyle { Solid, Clear };

struct Brush {
  Color color = colors::kWhite;
  BrushStyle style = BrushStyle::Solid;
};

// Every operation clips to the bitmap; coordinates may lie anywhere in the int
// range. Boxes (x1, y1, x2, y2) cover x1..x2-1 and y1..y2-1. The text functions
// need a QGuiApplication (fonts); the rest needs no Qt at all.
class Canvas {
 public:
  explicit Canvas(Bitmap& target) : target_(target) {}

  Bitmap& bitmap() { return target_; }

  Pen pen;
  Brush brush;
  Font font;

  void moveTo(int x, int y) { pos_ = {x, y}; }
  // From the current point up to (x, y), which is left undrawn and becomes the
  // current point.
  void lineTo(int x, int y);

  // Outline in the pen (inside the box), inside filled with a solid brush.
  void rectangle(int x1, int y1, int x2, int y2);
  // The ellipse inscribed in the box, outlined in the pen, filled with a solid brush.
  void ellipse(int x1, int y1, int x2, int y2);
  // The box in the brush colour; a clear brush paints nothing.
  void fillRect(int x1, int y1, int x2, int y2);
  // Opaque copy of src with its top-left at (x, y).
  void draw(int x, int y, const Bitmap& src);

  // UTF-8 text in the font colour, its cell's top-left at (x, y); the cell is
  // filled with the brush colour first when the brush is solid.
  void textOut(int x, int y, std::string_view utf8);
  int textWidth(std::string_view utf8) const;
  int textHeight(std::string_view utf8) const;

 private:
  void fill(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, Color c);

  Bitmap& target_;
  Point pos_;
};

}  // namespace z9k
