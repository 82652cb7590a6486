// Brings every control of the window up to date from a program just taken into
// the model, in two halves around the joins and clamps of the EQ and crossover codes.
#pragma once

namespace z9k {

class MainWindow;

// Bypass boxes, routes, polarity, mute, gains, delays, limiters, the route
// redraw and the crossover type lists. The gain and delay fields apply through
// their own exit handlers, so the model ends as the fields show it.
void refreshChannelControls(MainWindow& window);

// After the joins and clamps: the crossover and EQ fields, the band lists and curves, the crossover
// handlers and the view graph.
void refreshFilterControls(MainWindow& window);

}  // namespace z9k
