/*
 * Paints each band as a filled 8-pixel square centred on its point, then goes over the points
 * again to write the numbers 1 to 6.
 */
#include "ui/filters/band_handles.h"

#include <string>

namespace z9k {

void drawBandHandles(Canvas& canvas, std::span<const Point, 6> handles) {
  for (std::size_t k = 0; k < handles.size(); ++k) {
    const Point h = handles[k];
    canvas.pen.color = kBandColors[k];
    canvas.brush = {kBandColors[k], BrushStyle::Solid};
    canvas.rectangle(h.x - 4, h.y - 4, h.x + 4, h.y + 4);
  }
  // The last square leaves its own colour in a solid brush.
  canvas.brush.style = BrushStyle::Clear;
  canvas.font.color = colors::kWhite;
  for (std::size_t k = 0; k < handles.size(); ++k) {
    const Point at = handleLabelPos(handles[k]);
    canvas.textOut(at.x, at.y, std::to_string(k + 1));
  }
  canvas.brush = {colors::kBlack, BrushStyle::Solid};
}

}  // namespace z9k
