#include "platform/qt/glyph_icons.h"

#include <QPixmap>
#include <algorithm>

#include "platform/qt/qt_convert.h"

namespace z9k::qt {

QIcon GlyphIcons::iconOf(const Bitmap& glyph) {
  if (glyph.width() == 0 || glyph.height() == 0) return QIcon();
  const std::size_t count = std::size_t(glyph.width()) * std::size_t(glyph.height());
  auto same = [&](const Entry& e) {
    return e.glyph.width() == glyph.width() && e.glyph.height() == glyph.height() &&
           std::equal(glyph.data(), glyph.data() + count, e.glyph.data());
  };
  auto found = std::find_if(entries_.begin(), entries_.end(), same);
  if (found == entries_.end()) {
    if (entries_.size() == kKept) entries_.pop_back();
    // copy(): the pixmap must not keep pointing into the bitmap.
    QIcon icon(QPixmap::fromImage(imageOver(glyph).copy()));
    entries_.insert(entries_.begin(), Entry{glyph, icon});
  } else {
    std::rotate(entries_.begin(), found, found + 1);
  }
  return entries_.front().icon;
}

}  // namespace z9k::qt
