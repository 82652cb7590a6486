// Controls that hold others: the window's root, group boxes, panels, the page
// control and its sheets. Children stack in creation order, later ones on top.
#pragma once

#include <vector>

#include "platform/controls/control.h"

namespace z9k {

class Container : public Control {
 public:
  // In creation order, which is also the stacking order.
  const std::vector<Control*>& children() const { return children_; }
  // In Tab order.
  const std::vector<Control*>& tabList() const { return tabList_; }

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
  int tabPosition(const Control& child) const;
  void moveInTabList(Control& child, int position);

  std::vector<Control*> children_;
  std::vector<Control*> tabList_;
};

}  // namespace z9k
