#include <gtest/gtest.h>

#include "tests/ui/main/pages_fixture.h"

namespace z9k {
namespace {

using MutePolarityTest = test::PagesFixture;

TEST_F(MutePolarityTest, EachButtonTogglesItsOwnBit) {
  struct Case {
    int button;
    bool polarity;
    int element, mask, value;
  };
  const Case cases[] = {
      {1, false, 0, 0, 32}, {2, false, 1, 0, 16}, {3, false, 2, 1, 32}, {4, false, 3, 1, 16},
      {5, false, 4, 0, 8},  {8, false, 7, 0, 1},  {9, false, 8, 1, 8},  {12, false, 11, 1, 1},
      {13, true, 0, 0, 8},  {16, true, 3, 0, 1},  {17, true, 4, 1, 8},  {20, true, 7, 1, 1},
  };
  const SourcePictures& p = window->pictures();
  for (const Case& c : cases) {
    GlyphButton& b = get<GlyphButton>("RzBitBtn" + std::to_string(c.button));
    auto& states = c.polarity ? settings().PolarityButtonState : settings().MuteButtonState;
    auto& masks = c.polarity ? settings().PolarityMask : settings().MuteMask;
    const Bitmap& off = c.polarity ? p.PolarityNormalGlyph : p.MuteOffGlyph;
    const Bitmap& on = c.polarity ? p.PolarityInvertedGlyph : p.MuteOnGlyph;
    EXPECT_EQ(b.glyph().pixel(2, 2), off.pixel(2, 2)) << c.button;
    b.click();
    EXPECT_EQ(states[std::size_t(c.element)], 1) << c.button;
    EXPECT_EQ(masks[std::size_t(c.mask)], c.value) << c.button;
    EXPECT_EQ(masks[std::size_t(1 - c.mask)], 0) << c.button;
    EXPECT_EQ(b.glyph().pixel(2, 2), on.pixel(2, 2)) << c.button;
    EXPECT_EQ(queue.take(), std::vector<std::string>{"route"}) << c.button;
    b.click();
    EXPECT_EQ(states[std::size_t(c.element)], 0) << c.button;
    EXPECT_EQ(masks[std::size_t(c.mask)], 0) << c.button;
    EXPECT_EQ(queue.take(), std::vector<std::string>{"route"}) << c.button;
  }
}

TEST_F(MutePolarityTest, BitsOfOneMaskAccumulate) {
  for (int b : {1, 5, 6}) get<GlyphButton>("RzBitBtn" + std::to_string(b)).click();
  EXPECT_EQ(settings().MuteMask[0], 32 + 8 + 4);
  get<GlyphButton>("RzBitBtn5").click();
  EXPECT_EQ(settings().MuteMask[0], 32 + 4);
}

TEST_F(MutePolarityTest, ButtonsSitInTheirStripsAndInputPolarityIsHidden) {
  EXPECT_EQ(pages().mutePolarity.button(13).parent(), &pages().gain.strip(5));
  EXPECT_EQ(pages().mutePolarity.button(13).rect(), (Rect{3, 454, 73, 26}));
  EXPECT_EQ(pages().mutePolarity.button(1).rect(), (Rect{3, 422, 73, 26}));
  for (int n = 21; n <= 24; ++n) {
    GlyphButton& b = get<GlyphButton>("RzBitBtn" + std::to_string(n));
    EXPECT_FALSE(b.visible());
    EXPECT_FALSE(b.onClick);
    EXPECT_EQ(b.parent(), &pages().gain.strip(n - 20));
  }
}

}  // namespace
}  // namespace z9k
