/*
 * Copies a control's state into its Qt widget, one way only. The public entry sets up the guards
 * and calls the subclass's copy, which uses the shared part for place, flags, font and colours.
 * Most setters run only on a difference.
 */
#include "platform/qt/control_view.h"

#include <QPalette>
#include <QSignalBlocker>
#include <QWidget>

#include "platform/qt/qt_convert.h"
#include "platform/qt/window_view.h"

namespace z9k::qt {

void ControlView::mirror() {
  const WindowView::Mirroring mirroring(widget());
  const QSignalBlocker block(&widget());
  mirrorState();
}

void ControlView::mirrorCommon(Background background, Placement placement, Ink ink) {
  QWidget& w = widget();
  const Control& c = control_;
  if (placement == Placement::Own) {
    w.setGeometry(toQRect(c.rect()));
    // isHidden() is the widget's own flag, so a child of a hidden parent still compares correctly;
    // equality here means the two disagree.
    if (w.isHidden() == c.visible()) w.setVisible(c.visible());
  }
  // WA_ForceDisabled likewise marks the widget's own disabling, not one inherited from a disabled
  // parent.
  if (w.testAttribute(Qt::WA_ForceDisabled) == c.enabled()) w.setEnabled(c.enabled());

  const QFont font = toQFont(c.font());
  if (w.font() != font) w.setFont(font);

  QPalette p = w.palette();
  const QColor text = toQColor(c.font().color);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    if (ink == Ink::CaptionOnly && role != QPalette::WindowText) continue;
    // The Disabled group is left alone, so disabled text keeps its existing palette colour.
    p.setColor(QPalette::Active, role, text);
    p.setColor(QPalette::Inactive, role, text);
  }
  const QColor fill = toQColor(c.color());
  bool autoFill = false;
  switch (background) {
    case Background::None:
      break;
    case Background::WindowIfOwnColour:
      // Leaves autoFill false, so the parent's background shows through.
      if (c.color() == colors::kBtnFace) break;
      [[fallthrough]];
    case Background::Window:
      // Buttons and boxes fill with their own role (Button), not Window.
      p.setColor(QPalette::Window, fill);
      p.setColor(w.backgroundRole(), fill);
      autoFill = true;
      break;
    case Background::Base:
      p.setColor(QPalette::Base, fill);
      break;
    case Background::Button:
      p.setColor(QPalette::Button, fill);
      break;
  }
  if (w.palette() != p) w.setPalette(p);
  if (w.autoFillBackground() != autoFill) w.setAutoFillBackground(autoFill);
}

}  // namespace z9k::qt
