// The six numbered, coloured band handles of one channel's EQ graph, drawn over
// its curve after every redraw.
#pragma once

#include <array>
#include <span>

#include "platform/canvas/canvas.h"
#include "platform/canvas/point.h"

namespace z9k {

// By band within the channel; bands 1, 3 and 4 have green 252, not 255.
inline constexpr std::array<Color, 6> kBandColors = {
    rgb(255, 252, 0), rgb(255, 0, 0),   rgb(0, 252, 255),
    rgb(0, 252, 0),   rgb(255, 0, 255), rgb(0, 0, 255),
};

// The top-left of a handle's label: above its square up to row 116, below it after.
constexpr Point handleLabelPos(Point handle) {
  return {handle.x - 2, handle.y > 116 ? handle.y + 4 : handle.y - 18};
}

// All six squares first, then the labels, so a label may cover another band's
// square. Leaves the brush solid black.
void drawBandHandles(Canvas& canvas, std::span<const Point, 6> handles);

}  // namespace z9k
