#include "platform/qt/glyph_button_view.h"

namespace z9k::qt {

GlyphButtonView::GlyphButtonView(GlyphButton& button, QWidget* parent)
    : ButtonView(button, parent), button_(button) {}

void GlyphButtonView::mirrorState() {
  ButtonView::mirrorState();
  const Bitmap& glyph = button_.glyph();
  const QIcon shown = icons_.iconOf(glyph);
  if (!shown.isNull()) setIconSize(QSize(glyph.width(), glyph.height()));
  if (icon().cacheKey() != shown.cacheKey()) setIcon(shown);
}

}  // namespace z9k::qt
