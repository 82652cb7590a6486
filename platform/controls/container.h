// Controls that hold others: the window's root, group boxes, panels, the page
// control and its sheets. Children stack in creation order, later ones on top.
#pragma once

#include <vector>

#include "platform/controls/control.h"

namespace z9k {

class Container : public Control {
 public:
  // In creation order, which is also the stacking and the Tab order.
  const std::vector<Control*>& children() const { return children_; }

 protected:
  Container(const ControlInit& init, ControlKind kind) : Control(init, kind) {}
  // Whether this container shows the child at all (a page control shows only
  // its active page).
  virtual bool showsChild(const Control&) const { return true; }
  virtual void childAdded(Control&) {}

 private:
  friend class Control;
  friend class Form;
  void adopt(Control& child);

  std::vector<Control*> children_;
};

}  // namespace z9k
