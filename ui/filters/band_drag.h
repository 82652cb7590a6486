// Dragging a band handle on an EQ graph: the press picks the band, every move
// sets its frequency and gain from the pointer, shows them in its fields,
// redraws the graph and queues the band's frame.
#pragma once

#include "ui/filters/eq_bands.h"

namespace z9k {

class BandDrag {
 public:
  // Binds the mouse handlers of every channel's graph.
  BandDrag(FilterContext& ctx, EqBands& bands);
  BandDrag(const BandDrag&) = delete;
  BandDrag& operator=(const BandDrag&) = delete;

  // Moves the focus to the page control first, so a field being edited applies.
  // Grabs the lowest band whose handle's centre is at most 7 pixels off on both axes.
  void graphPressed(int ch, int x, int y);
  // Acts only within a drag that began on this graph while a button is held.
  void graphMouseMoved(int ch, ShiftState shift, int x, int y);
  // The release, or a lost capture, on any graph.
  void graphReleased();

 private:
  FilterContext& ctx_;
  EqBands& bands_;
};

}  // namespace z9k
