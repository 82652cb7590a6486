// The "view" page: twelve channel boxes under one tall graph on which the summed
// responses of the checked channels are drawn together, each in its colour.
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

// In their start states; In D, Out 7 and Out 8 are hidden and unchecked.
// Their click handlers are left for the caller to bind.
ViewBoxes createViewBoxes(Form& form, TabSheet& page);

// The grid, then for each checked box in channel order a 2-pixel line of its
// channel's sum of all six bands, bypassed or not, and an output's crossovers.
void redrawViewGraph(Canvas& canvas, const Bitmap& grid, const ViewBoxes& boxes,
                     const ResponseRows& rows, int graphWidth);

}  // namespace z9k
