// A picture: it owns a bitmap of its own size that code draws into, reports
// every mouse button and moves with no button held, and never takes the focus.
#pragma once

#include "platform/canvas/bitmap.h"
#include "platform/controls/control.h"

namespace z9k {

class Picture final : public Control {
 public:
  static constexpr ControlKind kKind = ControlKind::Picture;
  explicit Picture(const ControlInit& init)
      : Control(init, kKind), bitmap_(init.rect.width, init.rect.height) {}

  Bitmap& bitmap() { return bitmap_; }
  const Bitmap& bitmap() const { return bitmap_; }
  // Drawing code calls this when it is done, so the view repaints once for a
  // burst of drawing.
  void invalidate() { notifyView(); }

  MouseButtonHandler onMouseDown;
  MouseMoveHandler onMouseMove;
  MouseButtonHandler onMouseUp;
  // The capture went elsewhere (the window lost the pointer) before a release.
  Handler onCaptureLost;

  // X and Y in the picture's pixels. The view keeps the capture from press to
  // release, so they may lie outside it.
  void userMouseDown(MouseButton button, ShiftState shift, int x, int y);
  void userMouseMove(ShiftState shift, int x, int y);
  void userMouseUp(MouseButton button, ShiftState shift, int x, int y);
  void userCaptureLost();

 private:
  Bitmap bitmap_;
};

}  // namespace z9k
