#include "platform/controls/control.h"

#include "platform/controls/container.h"
#include "platform/controls/form.h"
#include "platform/text/utf8.h"

namespace z9k {

static bool kindTakesFocus(ControlKind k) {
  switch (k) {
    case ControlKind::Edit:
    case ControlKind::ComboBox:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::Button:
    case ControlKind::GlyphButton:
    case ControlKind::PageControl:
      return true;
    default:
      return false;
  }
}

static Color defaultColor(ControlKind k) {
  return k == ControlKind::Edit || k == ControlKind::ComboBox ? colors::kWindow : colors::kBtnFace;
}

Control::Control(const ControlInit& init, ControlKind kind)
    : form_(init.form),
      kind_(kind),
      name_(init.name),
      parent_(init.parent),
      rect_(init.rect),
      color_(defaultColor(kind)),
      tabStop_(kindTakesFocus(kind)) {}

void Control::notifyView() {
  // The copy keeps the running hook alive even if the hook replaces or clears viewChanged.
  if (auto hook = viewChanged) hook();
}

void Control::setRect(Rect r) {
  if (r == rect_) return;
  rect_ = r;
  notifyView();
}

void Control::setVisible(bool on) {
  if (on == visible_) return;
  visible_ = on;
  // The focus may sit on this control or on one nested in it, so the form checks it either way.
  // Turning a control on cannot cost anyone the focus. The flag is stored first because the check
  // reads it.
  if (!on) form_.checkFocus();
  notifyView();
}

void Control::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (!on) form_.checkFocus();
  notifyView();
}

bool Control::effectivelyVisible() const {
  if (!visible_) return false;
  if (!parent_) return true;
  // One ancestor that is hidden, or that does not show this branch, is enough to hide the control.
  return parent_->showsChild(*this) && parent_->effectivelyVisible();
}

bool Control::effectivelyEnabled() const {
  return enabled_ && (!parent_ || parent_->effectivelyEnabled());
}

void Control::setFont(const Font& f) {
  if (f == font_) return;
  font_ = f;
  notifyView();
}

void Control::setColor(Color c) {
  if (c == color_) return;
  color_ = c;
  notifyView();
}

void Control::setCaption(std::string_view s) {
  s = utf8::untilNul(s);
  if (s == caption_) return;
  caption_ = s;
  notifyView();
}

void Control::setTabStop(bool on) {
  if (on == tabStop_) return;
  tabStop_ = on;
  notifyView();
}

bool Control::takesFocus() const {
  return kindTakesFocus(kind_);
}

bool Control::canFocus() const {
  return takesFocus() && reachable();
}

bool Control::focused() const {
  return form_.focused() == this;
}

bool Control::setFocus() {
  return form_.setFocus(*this);
}

void Control::userPress() {
  if (canFocus()) form_.setFocus(*this);
}

}  // namespace z9k
