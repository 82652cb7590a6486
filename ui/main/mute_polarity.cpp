/*
 * Puts mute and polarity buttons on the channel strips and holds each state twice, as a bool and
 * as one bit of a shared mask, which must change together. A click goes through toggle, which
 * updates both, then picks the glyph from the result and queues the routing message. The strips
 * must exist before the constructor runs, and the pictures must be loaded before drawGlyphs.
 */
#include "ui/main/mute_polarity.h"

#include "device/codec/mask_bits.h"

namespace z9k {

namespace {

// Says which of the two masks holds a button's bit, and where. Out 1 is channel 4 for muting but
// output 0 for polarity, and both tables give it mask 0, bit 3.
struct MaskBit {
  int mask;  // 0 or 1
  int bit;
};

// In A and B share mask 0 with Out 1..4, In C and D mask 1 with Out 5..8.
constexpr MaskBit kMuteBits[kChannels] = {{0, 5}, {0, 4}, {1, 5}, {1, 4}, {0, 3}, {0, 2},
                                          {0, 1}, {0, 0}, {1, 3}, {1, 2}, {1, 1}, {1, 0}};
// Polarity masks hold only outputs.
constexpr MaskBit kPolarityBits[kOutputs] = {{0, 3}, {0, 2}, {0, 1}, {0, 0},
                                             {1, 3}, {1, 2}, {1, 1}, {1, 0}};

constexpr Rect kMuteRect{3, 422, 73, 26};
constexpr Rect kPolarityRect{3, 454, 73, 26};

// Flips the state and its mask bit; true when it is now on.
bool toggle(bool& state, int& mask, int bit) {
  // The mask bit is written from the new bool rather than flipped by itself, so a bit that had
  // drifted from its state is right again after one click. The codec's positions run against the
  // bits: bit 0 is passed as 8, bit 5 as 3.
  state = !state;
  mask = codec::setMaskBit(mask, std::uint8_t(8 - bit), 8, state ? 1 : 0);
  return state;
}

}  // namespace

MutePolarity::MutePolarity(PageContext& ctx, GainPage& strips) : ctx_(ctx) {
  Form& form = ctx.form;
  for (int ch = 0; ch < kChannels; ++ch) {
    GlyphButton& b =
        form.add<GlyphButton>(indexedName("muteButtons", ch), strips.strip(ch), kMuteRect);
    b.onClick = [this, ch](Control*) { muteClicked(ch); };
    muteButtons_[std::size_t(ch)] = &b;
  }
  for (int o = 0; o < kOutputs; ++o) {
    // Output strips follow the four input strips, so output 0 is on strip 4.
    GlyphButton& b = form.add<GlyphButton>(indexedName("polarityButtons", o), strips.strip(4 + o),
                                           kPolarityRect);
    b.onClick = [this, o](Control*) { polarityClicked(o); };
    polarityButtons_[std::size_t(o)] = &b;
  }
  // Input polarity buttons are hidden and have no click handler; they exist so that
  // channelPolarityButton can return a button for every channel.
  for (int ch = 0; ch < 4; ++ch) {
    GlyphButton& b = form.add<GlyphButton>(indexedName("inputPolarityButtons", ch),
                                           strips.strip(ch), kPolarityRect);
    b.setVisible(false);
    inputPolarityButtons_[std::size_t(ch)] = &b;
  }
}

void MutePolarity::drawGlyphs() {
  const SourcePictures& p = ctx_.pictures;
  // The glyphs are set without reading the settings, so this fits only while nothing is muted or
  // inverted.
  for (GlyphButton* b : muteButtons_) b->setGlyph(p.muteOffGlyph);
  for (GlyphButton* b : polarityButtons_) b->setGlyph(p.polarityNormalGlyph);
  for (GlyphButton* b : inputPolarityButtons_) b->setGlyph(p.polarityNormalGlyph);
}

void MutePolarity::muteClicked(int ch) {
  DeviceSettings& s = ctx_.model.settings;
  const MaskBit& m = kMuteBits[ch];
  // For example, channel 2 changes bit 5 of muteMask[1].
  const bool on = toggle(s.channelMuted[std::size_t(ch)], s.muteMask[std::size_t(m.mask)], m.bit);
  muteButton(ch).setGlyph(on ? ctx_.pictures.muteOnGlyph : ctx_.pictures.muteOffGlyph);
  ctx_.queue.queueRouteMessage();
}

void MutePolarity::polarityClicked(int output) {
  DeviceSettings& s = ctx_.model.settings;
  const MaskBit& m = kPolarityBits[output];
  const bool on =
      toggle(s.polarityInverted[std::size_t(output)], s.polarityMask[std::size_t(m.mask)], m.bit);
  polarityButton(output).setGlyph(on ? ctx_.pictures.polarityInvertedGlyph
                                     : ctx_.pictures.polarityNormalGlyph);
  ctx_.queue.queueRouteMessage();
}

}  // namespace z9k
