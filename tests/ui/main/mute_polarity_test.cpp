/*
 * Checks the mute and polarity buttons of the gain page: what a click does to the settings, the
 * glyph and the pending send slots, and where the buttons sit. A click flips the channel's flag,
 * rebuilds its bit in one of two masks and marks the route slot, which the recorder reads and
 * clears. Since the recorder clears on reading, each check sees only the clicks made since the
 * last one.
 */
#include <gtest/gtest.h>

#include "tests/ui/main/pages_fixture.h"

namespace z9k {
namespace {

using MutePolarityTest = test::PagesFixture;

// Mask 0 serves inputs 0 and 1 and the first four outputs, mask 1 the rest. Inputs take 32 and 16,
// and outputs count down from 8 to 1, so channel 7, the fourth output, is bit 1 of mask 0.
// Polarity uses the same output bits but counts from output 0.
TEST_F(MutePolarityTest, EachButtonTogglesItsOwnBit) {
  struct Case {
    bool polarity;
    int element;  // the channel of a mute button, the output of a polarity button
    int mask, value;
  };
  const Case cases[] = {
      {false, 0, 0, 32}, {false, 1, 0, 16}, {false, 2, 1, 32}, {false, 3, 1, 16},
      {false, 4, 0, 8},  {false, 7, 0, 1},  {false, 8, 1, 8},  {false, 11, 1, 1},
      {true, 0, 0, 8},   {true, 3, 0, 1},   {true, 4, 1, 8},   {true, 7, 1, 1},
  };
  const SourcePictures& p = window->pictures();
  for (const Case& c : cases) {
    const std::string name = std::string(c.polarity ? "polarityButtons[" : "muteButtons[") +
                             std::to_string(c.element) + "]";
    GlyphButton& b = get<GlyphButton>(name);
    // Both arms have the same type, so these are references into the live settings and show the
    // effect of the click; copies would keep the old values.
    auto& states = c.polarity ? settings().polarityInverted : settings().channelMuted;
    auto& masks = c.polarity ? settings().polarityMask : settings().muteMask;
    const Bitmap& off = c.polarity ? p.polarityNormalGlyph : p.muteOffGlyph;
    const Bitmap& on = c.polarity ? p.polarityInvertedGlyph : p.muteOnGlyph;
    EXPECT_EQ(b.glyph().pixel(2, 2), off.pixel(2, 2)) << name;
    b.click();
    EXPECT_TRUE(states[std::size_t(c.element)]) << name;
    EXPECT_EQ(masks[std::size_t(c.mask)], c.value) << name;
    EXPECT_EQ(masks[std::size_t(1 - c.mask)], 0) << name;
    EXPECT_EQ(b.glyph().pixel(2, 2), on.pixel(2, 2)) << name;
    EXPECT_EQ(queue.take(), std::vector<std::string>{"route"}) << name;
    // The second click restores the zero state. The next case depends on it, as it expects its
    // mask to hold one bit and the other mask to be 0.
    b.click();
    EXPECT_FALSE(states[std::size_t(c.element)]) << name;
    EXPECT_EQ(masks[std::size_t(c.mask)], 0) << name;
    EXPECT_EQ(queue.take(), std::vector<std::string>{"route"}) << name;
  }
}

TEST_F(MutePolarityTest, BitsOfOneMaskAccumulate) {
  for (int ch : {0, 4, 5}) pages().mutePolarity.muteButton(ch).click();
  // Input 0 gives 32, channels 4 and 5 give 8 and 4, 44 together; the second click on channel 4
  // takes away only its 8.
  EXPECT_EQ(settings().muteMask[0], 32 + 8 + 4);
  pages().mutePolarity.muteButton(4).click();
  EXPECT_EQ(settings().muteMask[0], 32 + 4);
}

TEST_F(MutePolarityTest, ButtonsSitInTheirStripsAndInputPolarityIsHidden) {
  MutePolarity& buttons = pages().mutePolarity;
  EXPECT_EQ(buttons.polarityButton(0).parent(), &pages().gain.strip(4));
  EXPECT_EQ(buttons.polarityButton(0).rect(), (Rect{3, 454, 73, 26}));
  EXPECT_EQ(buttons.muteButton(0).rect(), (Rect{3, 422, 73, 26}));
  // Channel numbers include the four inputs, so channel 4 and output 0 are the same button.
  EXPECT_EQ(&buttons.channelPolarityButton(4), &buttons.polarityButton(0));
  for (int ch = 0; ch < 4; ++ch) {
    GlyphButton& b = get<GlyphButton>("inputPolarityButtons[" + std::to_string(ch) + "]");
    EXPECT_EQ(&b, &buttons.channelPolarityButton(ch));
    EXPECT_FALSE(b.visible());
    EXPECT_FALSE(b.onClick);
    EXPECT_EQ(b.parent(), &pages().gain.strip(ch));
  }
}

}  // namespace
}  // namespace z9k
