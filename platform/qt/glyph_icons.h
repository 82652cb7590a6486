// The icons of the glyphs one button has shown, each made once and kept while
// the button shows it again and again.
#pragma once

#include <QIcon>
#include <vector>

#include "platform/canvas/bitmap.h"

namespace z9k::qt {

// Qt keeps every pixmap it has drawn of an icon, keyed by that icon: an icon
// made afresh for pixels already shown would leave one more copy per refresh.
class GlyphIcons {
 public:
  // Enough for a button that switches between a few glyphs.
  static constexpr std::size_t kKept = 4;

  // The icon of these pixels: the one made before for the same pixels, else a
  // new one that replaces the glyph shown longest ago. Null for an empty glyph.
  QIcon iconOf(const Bitmap& glyph);

 private:
  struct Entry {
    Bitmap glyph;
    QIcon icon;
  };
  std::vector<Entry> entries_;  // the last shown first
};

}  // namespace z9k::qt
