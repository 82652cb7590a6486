// The Qt widgets of a whole form: one view per control, nested as the model
// nests, following the model's state and focus through the controls' hooks.
#pragma once

#include <QWidget>
#include <map>
#include <memory>

#include "platform/controls/form.h"
#include "platform/qt/control_view.h"
#include "platform/qt/window_view.h"

namespace z9k::qt {

// Qt's focus follows the model's, never the other way: every focus move of the
// model reaches followFocus(), and no Qt focus event reaches the model.
class FormView {
 public:
  // The form is complete: controls made later get no widget. It must outlive
  // the view, and its widgets live as long as the view does.
  explicit FormView(Form& form);
  ~FormView();
  FormView(const FormView&) = delete;
  FormView& operator=(const FormView&) = delete;

  WindowView& window() { return *window_; }
  // nullptr for a control with no widget (a memo is a line buffer only).
  ControlView* viewOf(const Control& c) const;
  QWidget* widgetOf(const Control& c) const;

 private:
  ControlView* make(Control& c, ControlView& parent);
  void followFocus();

  Form& form_;
  // Owns every other view's widget through Qt's parent chain.
  std::unique_ptr<WindowView> window_;
  std::map<const Control*, ControlView*> views_;
};

}  // namespace z9k::qt
