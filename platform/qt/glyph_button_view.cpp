#include "platform/qt/glyph_button_view.h"

#include <QIcon>
#include <QPixmap>

#include "platform/qt/qt_convert.h"

namespace z9k::qt {

GlyphButtonView::GlyphButtonView(GlyphButton& button, QWidget* parent)
    : ButtonView(button, parent), button_(button) {}

void GlyphButtonView::mirrorState() {
  ButtonView::mirrorState();
  // A glyph is a few hundred pixels: copied afresh on every change.
  const Bitmap& glyph = button_.glyph();
  if (glyph.width() == 0 || glyph.height() == 0) {
    setIcon(QIcon());
    return;
  }
  setIconSize(QSize(glyph.width(), glyph.height()));
  // copy(): the pixmap must not keep pointing into the bitmap.
  setIcon(QIcon(QPixmap::fromImage(imageOver(glyph).copy())));
}

}  // namespace z9k::qt
