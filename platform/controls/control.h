// The base of every control of the model: name, place in the window, own and
// effective visible/enabled flags, looks, tab stop, focus, and the hook the view follows.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/canvas/color.h"
#include "platform/controls/font.h"
#include "platform/controls/geometry.h"
#include "platform/controls/handlers.h"

namespace z9k {

class Container;
class Form;

enum class ControlKind {
  Window,
  Edit,
  ComboBox,
  CheckBox,
  RadioButton,
  Button,
  GlyphButton,
  Label,
  GroupBox,
  Panel,
  PageControl,
  TabSheet,
  Memo,
  ProgressBar,
  SpinButtons,
  Picture,
  LedBar,
};

// What every control is made from. Only the form makes one, so every control
// is owned by a form and listed in its registry.
class ControlInit {
 public:
  Form& form;
  std::string name;
  Container* parent;
  Rect rect;

 private:
  friend class Form;
  ControlInit(Form& f, std::string n, Container* p, Rect r)
      : form(f), name(std::move(n)), parent(p), rect(r) {}
};

class Control {
 public:
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  Form& form() const { return form_; }
  // The window's root for top-level controls; nullptr only for the root itself.
  Container* parent() const { return parent_; }

  const Rect& rect() const { return rect_; }
  int left() const { return rect_.left; }
  int top() const { return rect_.top; }
  int width() const { return rect_.width; }
  int height() const { return rect_.height; }
  void setRect(Rect r);
  void setLeft(int x) { setRect({x, rect_.top, rect_.width, rect_.height}); }

  // The control's own flags; a container's state masks them without changing them.
  bool visible() const { return visible_; }
  bool enabled() const { return enabled_; }
  void setVisible(bool on);
  void setEnabled(bool on);
  bool effectivelyVisible() const;
  bool effectivelyEnabled() const;

  const Font& font() const { return font_; }
  void setFont(const Font& f);
  Color color() const { return color_; }
  void setColor(Color c);

  // The caption of the kinds that show one (labels, buttons, boxes, tab sheets).
  const std::string& caption() const { return caption_; }
  void setCaption(std::string_view s);

  bool tabStop() const { return tabStop_; }
  void setTabStop(bool on);

  // The kind can hold the focus at all (edits, lists, boxes, buttons, the page control).
  bool takesFocus() const;
  // ... and the control is visible and enabled in effect.
  bool canFocus() const;
  bool focused() const;
  bool setFocus();

  Handler onEnter;
  Handler onExit;

  // Called after every change of the control's state, from code or from the
  // user, so the view can mirror it. A container's change notifies only the
  // container: the views nest as the model does.
  std::function<void()> viewChanged;

  // User input from the view or a test. A press on a focusable control moves
  // the focus before anything else; the release (over the control, or Space)
  // completes the kind's click. Input to a control that is hidden or disabled
  // in effect does nothing.
  void userPress();
  virtual void userRelease() {}
  void userClick() {
    userPress();
    userRelease();
  }

 protected:
  Control(const ControlInit& init, ControlKind kind);
  void notifyView();
  // Reachable by the user: visible and enabled in effect.
  bool reachable() const { return effectivelyVisible() && effectivelyEnabled(); }
  void setTabStopSilently(bool on) { tabStop_ = on; }

 private:
  Form& form_;
  ControlKind kind_;
  std::string name_;
  Container* parent_;
  Rect rect_;
  bool visible_ = true;
  bool enabled_ = true;
  Font font_;
  Color color_;
  std::string caption_;
  bool tabStop_;
};

}  // namespace z9k
