// The view of a glyph button: a button view that also shows the model's glyph.
#pragma once

#include "platform/controls/glyph_button.h"
#include "platform/qt/button_view.h"
#include "platform/qt/glyph_icons.h"

namespace z9k::qt {

class GlyphButtonView final : public ButtonView {
 public:
  GlyphButtonView(GlyphButton& button, QWidget* parent);

 protected:
  void mirrorState() override;

 private:
  GlyphButton& button_;
  GlyphIcons icons_;
};

}  // namespace z9k::qt
