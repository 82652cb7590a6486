// The "view" page, for comparing channels: the summed response of each checked
// channel on one tall graph, in the channel's colour, and a box per channel.
#pragma once

#include <array>

#include "device/settings_model.h"
#include "platform/canvas/canvas.h"
#include "platform/controls/controls.h"
#include "ui/filters/response_rows.h"

namespace z9k {

// The view's own gain mapping: +15..-30 dB over 427 rows below row 16.
inline constexpr int kViewSpan = 427;

// By channel, In A first.
using ViewBoxes = std::array<CheckBox*, kChannels>;

// In A's curve is a shade off its box colour; the others match their boxes.
Color viewCurveColor(int ch);

// Made in their start states, with In D, Out 7 and Out 8 hidden and unchecked.
// The caller binds the clicks: the redraw they ask for is the graphs' business.
ViewBoxes createViewBoxes(Form& form, TabSheet& page);

// The grid, then a 2-pixel line per checked box in channel order, so later
// channels lie on top: all six bands, bypassed ones too, and an output's crossovers.
void redrawViewGraph(Canvas& canvas, const Bitmap& grid, const ViewBoxes& boxes,
                     const ResponseRows& rows, int graphWidth);

}  // namespace z9k
