// Event slots of the controls. Code calls them directly too, with an explicit
// sender (or none); such a call changes no focus and no state by itself.
#pragma once

#include <functional>

namespace z9k {

class Control;

using Handler = std::function<void(Control* sender)>;
// Setting key to 0 drops the character.
using KeyHandler = std::function<void(Control* sender, char& key)>;

enum class MouseButton { Left, Right, Middle };

// Modifier keys and held buttons at the time of a mouse event.
enum ShiftFlag : unsigned {
  Shift = 1u << 0,
  Alt = 1u << 1,
  Ctrl = 1u << 2,
  LeftHeld = 1u << 3,
  RightHeld = 1u << 4,
  MiddleHeld = 1u << 5,
};
using ShiftState = unsigned;

using MouseButtonHandler =
    std::function<void(Control* sender, MouseButton button, ShiftState shift, int x, int y)>;
using MouseMoveHandler = std::function<void(Control* sender, ShiftState shift, int x, int y)>;

// Runs a slot if one is bound. The slot is copied first, so a handler may
// rebind itself while it runs.
inline void runHandler(const Handler& h, Control* sender) {
  if (Handler copy = h) copy(sender);
}

}  // namespace z9k
