// The Qt side of one control: the widget that shows it, and the copy of the
// control's state into that widget, which runs after every change in the model.
#pragma once

#include "platform/controls/control.h"

class QWidget;

namespace z9k::qt {

class ControlView {
 public:
  virtual ~ControlView() = default;
  ControlView(const ControlView&) = delete;
  ControlView& operator=(const ControlView&) = delete;

  Control& control() const { return control_; }
  virtual QWidget& widget() = 0;
  // Takes Qt's focus when the model gives the control the focus.
  virtual QWidget& focusWidget() { return widget(); }
  // Where the widgets of the control's children go.
  virtual QWidget& childParent() { return widget(); }
  // The builder made the view of one of the control's children.
  virtual void childAdded(ControlView&) {}

  // Copies the model's state into the widget, which emits no signals meanwhile.
  void mirror();

 protected:
  explicit ControlView(Control& c) : control_(c) {}
  virtual void mirrorState() = 0;

  // What fills the widget's background with the control's colour. A label or
  // box in the default colour takes its parent's, as the layout's do.
  enum class Background { None, Window, Base, Button, WindowIfOwnColour };
  // Managed: the parent places and shows the widget (pages, the window itself).
  enum class Placement { Own, Managed };
  // Which of the widget's texts the font colour paints. Boxes draw their mark
  // in the style's text colour, which must stay readable on the box's white.
  enum class Ink { AllText, CaptionOnly };
  // What every kind shares: place, own visible and enabled flags, font, colours.
  void mirrorCommon(Background background, Placement placement = Placement::Own,
                    Ink ink = Ink::AllText);

 private:
  Control& control_;
};

}  // namespace z9k::qt
