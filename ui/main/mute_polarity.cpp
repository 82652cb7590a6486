#include "ui/main/mute_polarity.h"

#include <string>

#include "device/codec/mask_bits.h"

namespace z9k {

namespace {

struct ToggleRow {
  bool polarity;
  int element;  // of MuteButtonState or PolarityButtonState
  int mask;     // 0 or 1
  int bit;
};

// RzBitBtn1..20 in order: In A and B share mask 0 with Out 1..4, In C and D
// mask 1 with Out 5..8; polarity masks hold only outputs.
constexpr ToggleRow kRows[MutePolarity::kHandledButtons] = {
    {false, 0, 0, 5},  {false, 1, 0, 4},  {false, 2, 1, 5}, {false, 3, 1, 4}, {false, 4, 0, 3},
    {false, 5, 0, 2},  {false, 6, 0, 1},  {false, 7, 0, 0}, {false, 8, 1, 3}, {false, 9, 1, 2},
    {false, 10, 1, 1}, {false, 11, 1, 0}, {true, 0, 0, 3},  {true, 1, 0, 2},  {true, 2, 0, 1},
    {true, 3, 0, 0},   {true, 4, 1, 3},   {true, 5, 1, 2},  {true, 6, 1, 1},  {true, 7, 1, 0},
};

constexpr Rect kMuteRect{3, 422, 73, 26};
constexpr Rect kPolarityRect{3, 454, 73, 26};

}  // namespace

MutePolarity::MutePolarity(PageContext& ctx, GainPage& strips) : ctx_(ctx) {
  for (int n = 1; n <= 24; ++n) {
    // Buttons 13..20 sit under Out 1..8, 21..24 (never shown) under In A..D.
    const int strip = n <= 12 ? n : n <= 20 ? n - 8 : n - 20;
    GlyphButton& b = ctx.form.add<GlyphButton>("RzBitBtn" + std::to_string(n), strips.strip(strip),
                                               n <= 12 ? kMuteRect : kPolarityRect);
    if (n <= kHandledButtons) {
      b.onClick = [this, n](Control*) { Click(n); };
    } else {
      b.setVisible(false);
    }
    buttons_[std::size_t(n - 1)] = &b;
  }
}

void MutePolarity::DrawGlyphs() {
  for (int n = 1; n <= 24; ++n) {
    const SourcePictures& p = ctx_.pictures;
    button(n).setGlyph(n <= 12 ? p.MuteOffGlyph : p.PolarityNormalGlyph);
  }
}

void MutePolarity::Click(int n) {
  const ToggleRow& r = kRows[n - 1];
  DeviceSettings& s = ctx_.model.settings;
  const SourcePictures& p = ctx_.pictures;
  int& state = r.polarity ? s.PolarityButtonState[std::size_t(r.element)]
                          : s.MuteButtonState[std::size_t(r.element)];
  int& mask = r.polarity ? s.PolarityMask[std::size_t(r.mask)] : s.MuteMask[std::size_t(r.mask)];
  state = state == 0 ? 1 : 0;
  if (r.polarity) {
    button(n).setGlyph(state ? p.PolarityInvertedGlyph : p.PolarityNormalGlyph);
  } else {
    button(n).setGlyph(state ? p.MuteOnGlyph : p.MuteOffGlyph);
  }
  mask = codec::SetMaskBit(mask, std::uint8_t(8 - r.bit), 8, std::uint8_t(state));
  ctx_.queue.QueueRouteMessage();
}

}  // namespace z9k
