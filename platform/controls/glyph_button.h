// A button that shows a bitmap (the mute and polarity buttons). Setting the
// glyph from code runs no handler.
#pragma once

#include <utility>

#include "platform/canvas/bitmap.h"
#include "platform/controls/button.h"

namespace z9k {

class GlyphButton final : public Button {
 public:
  static constexpr ControlKind kKind = ControlKind::GlyphButton;
  explicit GlyphButton(const ControlInit& init) : Button(init, kKind) {}

  const Bitmap& glyph() const { return glyph_; }
  void setGlyph(Bitmap b) {
    glyph_ = std::move(b);
    notifyView();
  }

 private:
  Bitmap glyph_;
};

}  // namespace z9k
