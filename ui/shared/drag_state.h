// The one mouse drag of the window (faders, delay sliders, EQ graphs): which
// picture took the press, and whether a move belongs to that drag.
#pragma once

#include "platform/controls/handlers.h"
#include "ui/shared/display_state.h"

namespace z9k {

class Picture;

class DragState {
 public:
  explicit DragState(DisplayState& display) : display_(display) {}

  // The pressed picture, and on an EQ graph the pressed band: a move uses
  // them until the release, whatever else changes the current band meanwhile.
  void begin(const Picture& source, int band = -1) {
    source_ = &source;
    band_ = band;
    display_.dragging = true;
  }
  int band() const { return band_; }
  // A move acts only on the picture that took the press while a button is
  // held. A move there without a button means the release went elsewhere (a
  // message box took it): the capture is gone, and so is the drag.
  bool moveActs(const Picture& sender, ShiftState shift) {
    if (!display_.dragging || &sender != source_) return false;
    if ((shift & (LeftHeld | RightHeld | MiddleHeld)) == 0) {
      end();
      return false;
    }
    return true;
  }
  // The release, a lost capture, a box about to open, and every new press.
  void end() {
    display_.dragging = false;
    source_ = nullptr;
    band_ = -1;
  }

 private:
  DisplayState& display_;
  const Picture* source_ = nullptr;
  int band_ = -1;
};

}  // namespace z9k
