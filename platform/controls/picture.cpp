/*
 * Passes pointer events to the bound slots while the picture is reachable. Each slot is copied
 * before its call, so a handler may rebind it.
 */
#include "platform/controls/picture.h"

namespace z9k {

void Picture::userMouseDown(MouseButton button, ShiftState shift, int x, int y) {
  if (!reachable()) return;
  if (MouseButtonHandler h = onMouseDown) h(this, button, shift, x, y);
}

void Picture::userMouseMove(ShiftState shift, int x, int y) {
  if (!reachable()) return;
  if (MouseMoveHandler h = onMouseMove) h(this, shift, x, y);
}

void Picture::userMouseUp(MouseButton button, ShiftState shift, int x, int y) {
  if (!reachable()) return;
  if (MouseButtonHandler h = onMouseUp) h(this, button, shift, x, y);
}

// Not gated by reachable(), so a picture hidden during a drag still reports this.
void Picture::userCaptureLost() {
  runHandler(onCaptureLost, this);
}

}  // namespace z9k
