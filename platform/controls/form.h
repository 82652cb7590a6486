// A window of the control model: it owns its controls, finds them by role
// name, and keeps the one logical focus that the pages' enter and exit
// handlers depend on.
//
// Only the user's own moves shift that focus (a press, Tab, a tab click) or
// code that asks for it, or the holder disappearing. The window losing
// activation, a dialog or a list's popup leaves it where it is, so the views
// filter those out before they reach this class. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/controls/container.h"
#include "platform/controls/control.h"
#include "platform/time/timer.h"

namespace z9k {

class Form {
 public:
  // The timer service runs the spin buttons' repeat and must outlive the form.
  explicit Form(TimerService& timers, std::string name = "window");
  ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  TimerService& timers() { return timers_; }
  // The client area: the parent of the top-level controls.
  Container& window() { return *window_; }

  // Makes a control; the form owns it for its whole life and its address
  // never changes. Names are unique; a tab sheet's parent is a page control,
  // whose children are only tab sheets.
  template <class T>
  T& add(std::string name, Container& parent, Rect rect = {}) {
    static_assert(std::is_base_of_v<Control, T>);
    checkNew(name, T::kKind, parent);
    auto owned = std::make_unique<T>(ControlInit(*this, std::move(name), &parent, rect));
    T& c = *owned;
    adopt(std::move(owned));
    return c;
  }
  template <class T>
  T& add(std::string name, Rect rect = {}) {
    return add<T>(std::move(name), window(), rect);
  }

  // nullptr for an unknown name.
  Control* find(std::string_view name) const;
  // Throws std::out_of_range for an unknown name, std::bad_cast for another kind.
  template <class T>
  T& get(std::string_view name) const {
    Control* c = find(name);
    if (!c) throw std::out_of_range("no control named " + std::string(name));
    return dynamic_cast<T&>(*c);
  }
  // In creation order.
  const std::vector<Control*>& controls() const { return order_; }

  // nullptr: the window itself holds the focus.
  Control* focused() const { return focused_; }

  // Runs the old control's onExit, then the new one's onEnter, before it
  // returns. A control that cannot take the focus is refused. An onExit that
  // moves the focus itself wins over the move that ran it. Returns whether
  // target holds the focus afterwards.
  bool setFocus(Control& target);

  // Tab (forward) or Shift+Tab over the controls that can take the focus and
  // are tab stops, in tab order, depth first; wraps around.
  bool userTab(bool forward = true);

  // Ctrl+Tab (forward) or Ctrl+Shift+Tab from anywhere in the window: the page
  // control around the focused control, else the window's first one, steps
  // to its next page.
  bool userStepPage(bool forward);

  // Called after each change of the focus, for the views.
  std::function<void()> focusChanged;

 private:
  friend class Control;
  friend class PageControl;
  // The focused control was hidden or disabled (itself or an ancestor): its
  // onExit runs and the focus parks on the window, with no onEnter elsewhere.
  void checkFocus();
  void checkNew(const std::string& name, ControlKind kind, Container& parent) const;
  void adopt(std::unique_ptr<Control> c);
  void notifyFocus();

  TimerService& timers_;
  std::vector<std::unique_ptr<Control>> owned_;
  std::vector<Control*> order_;
  std::map<std::string, Control*, std::less<>> byName_;
  Container* window_ = nullptr;
  Control* focused_ = nullptr;
  std::uint64_t moves_ = 0;  // counts focus moves, so a move can tell a nested one happened
};

}  // namespace z9k
