#include "platform/qt/form_view.h"

#include "platform/controls/controls.h"
#include "platform/qt/button_view.h"
#include "platform/qt/check_box_view.h"
#include "platform/qt/combo_box_view.h"
#include "platform/qt/edit_view.h"
#include "platform/qt/glyph_button_view.h"
#include "platform/qt/group_box_view.h"
#include "platform/qt/label_view.h"
#include "platform/qt/led_bar_view.h"
#include "platform/qt/page_control_view.h"
#include "platform/qt/panel_view.h"
#include "platform/qt/picture_view.h"
#include "platform/qt/progress_bar_view.h"
#include "platform/qt/radio_button_view.h"
#include "platform/qt/spin_buttons_view.h"
#include "platform/qt/tab_sheet_view.h"

namespace z9k::qt {

namespace {

// Views are made with their parent widget, which owns them.
template <class View, class Model>
View* child(Control& c, ControlView& parent) {
  return new View(static_cast<Model&>(c), &parent.childParent());
}

}  // namespace

FormView::FormView(Form& form) : form_(form), window_(std::make_unique<WindowView>(form.window())) {
  views_[&form.window()] = window_.get();
  // Creation order: every parent comes before its children.
  for (Control* c : form.controls()) {
    if (c == &form.window()) continue;
    ControlView* parent = viewOf(*c->parent());
    if (!parent) continue;
    ControlView* view = make(*c, *parent);
    if (!view) continue;
    views_[c] = view;
    parent->childAdded(*view);
  }
  for (Control* c : form.controls()) {
    if (ControlView* view = viewOf(*c)) {
      c->viewChanged = [view] { view->mirror(); };
      view->mirror();
    }
  }
  form.focusChanged = [this] { followFocus(); };
  followFocus();
}

FormView::~FormView() {
  form_.focusChanged = nullptr;
  for (Control* c : form_.controls()) {
    if (viewOf(*c)) c->viewChanged = nullptr;
  }
}

ControlView* FormView::make(Control& c, ControlView& parent) {
  switch (c.kind()) {
    case ControlKind::Edit:
      return child<EditView, Edit>(c, parent);
    case ControlKind::ComboBox:
      return child<ComboBoxView, ComboBox>(c, parent);
    case ControlKind::CheckBox:
      return child<CheckBoxView, CheckBox>(c, parent);
    case ControlKind::RadioButton:
      return child<RadioButtonView, RadioButton>(c, parent);
    case ControlKind::Button:
      return child<ButtonView, Button>(c, parent);
    case ControlKind::GlyphButton:
      return child<GlyphButtonView, GlyphButton>(c, parent);
    case ControlKind::Label:
      return child<LabelView, Label>(c, parent);
    case ControlKind::GroupBox:
      return child<GroupBoxView, GroupBox>(c, parent);
    case ControlKind::Panel:
      return child<PanelView, Panel>(c, parent);
    case ControlKind::PageControl:
      return child<PageControlView, PageControl>(c, parent);
    case ControlKind::TabSheet:
      // Owned by the page control's stack.
      return new TabSheetView(static_cast<TabSheet&>(c), dynamic_cast<PageControlView&>(parent));
    case ControlKind::ProgressBar:
      return child<ProgressBarView, ProgressBar>(c, parent);
    case ControlKind::SpinButtons:
      return child<SpinButtonsView, SpinButtons>(c, parent);
    case ControlKind::Picture:
      return child<PictureView, Picture>(c, parent);
    case ControlKind::LedBar:
      return child<LedBarView, LedBar>(c, parent);
    case ControlKind::Memo:    // a line buffer, never shown
    case ControlKind::Window:  // the form's root is the window view
      return nullptr;
  }
  return nullptr;
}

ControlView* FormView::viewOf(const Control& c) const {
  auto it = views_.find(&c);
  return it == views_.end() ? nullptr : it->second;
}

QWidget* FormView::widgetOf(const Control& c) const {
  ControlView* v = viewOf(c);
  return v ? &v->widget() : nullptr;
}

void FormView::followFocus() {
  const Control* focused = form_.focused();
  ControlView* view = focused ? viewOf(*focused) : nullptr;
  QWidget& target = view ? view->focusWidget() : *window_;
  if (target.window()->focusWidget() != &target || !target.hasFocus()) {
    target.setFocus(window_->focusReason());
  }
}

}  // namespace z9k::qt
