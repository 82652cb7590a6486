/*
 * Exercises the limiters page on a whole window: the choices in its lists, the codes and frames a
 * choice leads to, and the meters with their scale picture. A choice goes from the list into the
 * settings and then into its output's queue slot, where the frame is built from the stored
 * settings. Outputs count from 0 in the page, their slots from 1, and the limiter settings are
 * indexed by channel from 0, where output 0 is channel 4.
 */
#include <gtest/gtest.h>

#include "platform/canvas/canvas.h"
#include "tests/ui/main/pages_fixture.h"
#include "ui/main/meter_scale.h"

namespace z9k {
namespace {

struct LimitersPageTest : test::PagesFixture {
  void SetUp() override {
    PagesFixture::SetUp();
    // The window starts on the gain page, and the visibility checks on the meters need their own
    // page in front.
    window->showPage(shell().limitersPage);
  }
  LimitersPage& limiters() { return pages().limiters; }
  // Output 0..7.
  void choose(int output, LimiterList which, const std::string& item) {
    ComboBox& list = limiters().limiter(output).list(which);
    const auto& items = list.items();
    const auto it = std::find(items.begin(), items.end(), item);
    // A failed ASSERT returns from this helper alone, so after an unknown item the calling test is
    // marked failed but runs on.
    ASSERT_NE(it, items.end()) << item;
    list.userSelect(int(it - items.begin()));
  }
};

TEST_F(LimitersPageTest, ListsOfferTheirItemsAndStartOnTheFirst) {
  ComboBox& threshold = get<ComboBox>("limiter[0].threshold");
  // Item i stands for i - 20 dB, so 41 items span -20 to +20 and item 20 is 0 dB. Values above
  // zero carry a plus sign.
  EXPECT_EQ(threshold.count(), 41);
  EXPECT_EQ(threshold.item(0), "-20dB");
  EXPECT_EQ(threshold.item(20), "0dB");
  EXPECT_EQ(threshold.item(21), "+1dB");
  EXPECT_EQ(threshold.item(40), "+20dB");
  EXPECT_EQ(get<ComboBox>("limiter[7].attack").items(),
            (std::vector<std::string>{"0.5ms", "1ms", "2ms", "5ms", "10ms", "20ms", "50ms"}));
  EXPECT_EQ(get<ComboBox>("limiter[7].release").items(),
            (std::vector<std::string>{"10ms", "20ms", "50ms", "100ms", "200ms", "500ms", "1sec"}));
  for (int o = 0; o < 8; ++o) {
    for (LimiterList which : {LimiterList::Threshold, LimiterList::Attack, LimiterList::Release}) {
      EXPECT_EQ(limiters().limiter(o).list(which).itemIndex(), 0) << o;
    }
  }
}

TEST_F(LimitersPageTest, AChoiceStoresItsCodeAndQueuesItsOutput) {
  struct Case {
    int output;
    LimiterList which;
    const char* item;
    int channel, code;
  };
  // A threshold's code is its item index plus 44: "0dB" is item 20, hence 64. Attack and release
  // store the bare index, so "1sec", the seventh item, is 6. The channel is the output plus 4.
  const Case cases[] = {
      {2, LimiterList::Threshold, "0dB", 6, 64},  {0, LimiterList::Threshold, "+20dB", 4, 84},
      {1, LimiterList::Threshold, "-1dB", 5, 63}, {5, LimiterList::Release, "1sec", 9, 6},
      {0, LimiterList::Attack, "50ms", 4, 6},     {7, LimiterList::Attack, "1ms", 11, 1},
  };
  for (const Case& c : cases) {
    if (c.output > 5) {
      // The item text is not looked up on this path. Index 1 fits the one hidden case here, "1ms"
      // with code 1; another hidden case would need its own index.
      limiters().limiter(c.output).list(c.which).setItemIndex(
          1);  // a hidden strip, as code sets it
      limiters().limiterChanged(c.output, c.which);
    } else {
      choose(c.output, c.which, c.item);
    }
    const auto& entry = c.which == LimiterList::Threshold ? settings().limiterThreshold
                        : c.which == LimiterList::Attack  ? settings().limiterAttack
                                                          : settings().limiterRelease;
    EXPECT_EQ(entry[std::size_t(c.channel)], c.code) << c.item;
    EXPECT_EQ(queue.take(), std::vector<std::string>{"limiter " + std::to_string(c.output + 1)});
  }
  // Choosing "-20dB" again stores 44 although the list shows it from the start.
  choose(0, LimiterList::Threshold, "-20dB");
  EXPECT_EQ(settings().limiterThreshold[4], 44);
  // Nothing else of the model moved.
  EXPECT_EQ(settings().limiterOpaqueByte[6], 0);
  EXPECT_EQ(settings().limiterRelease[6], 0);
}

TEST_F(LimitersPageTest, BeforeAnyProgramTheOtherLimiterBytesAreZero) {
  choose(0, LimiterList::Attack, "2ms");
  // After the channel number 4 come the threshold, one further byte, the attack and the release.
  // Only the attack was chosen, and "2ms" is item 2. The threshold goes out as the stored 0, not
  // as the 44 that belongs to the "-20dB" on show.
  EXPECT_EQ(window->link().queue().slotFrame(limiterSlot(1)),
            (Bytes{0xF0, 0x00, 0x01, 0x2A, 0x03, 0x00, 0x0A, 4, 0, 0, 2, 0, 0xF7}));
  // Two changes before the queue sends: one slot, carrying both.
  choose(1, LimiterList::Threshold, "+3dB");
  choose(1, LimiterList::Release, "50ms");
  EXPECT_EQ(queue.take(), (std::vector<std::string>{"limiter 1", "limiter 2"}));
  // The threshold is 3 + 64 = 67 and the release "50ms" is item 2, both in the frame of channel 5.
  EXPECT_EQ(window->link().queue().slotFrame(limiterSlot(2)),
            (Bytes{0xF0, 0x00, 0x01, 0x2A, 0x03, 0x00, 0x0A, 5, 67, 0, 0, 2, 0xF7}));
}

TEST_F(LimitersPageTest, MetersAndScalesStandInTheirStrips) {
  for (int ch = 0; ch < kChannels; ++ch) {
    LedBar& m = limiters().levelMeter(ch);
    EXPECT_EQ(&m, &get<LedBar>("levelMeters[" + std::to_string(ch) + "]"));
    EXPECT_EQ(m.height(), 235);
    EXPECT_EQ(m.position(), 0);
    // Channels 3, 10 and 11 have hidden strips, yet their meters exist and can be found by name.
    EXPECT_EQ(m.effectivelyVisible(), ch != 3 && ch != 10 && ch != 11) << ch;
  }
  EXPECT_EQ(limiters().levelMeter(4).parent(), &get<GroupBox>("limiterStrips[0]"));
  EXPECT_EQ(limiters().levelMeter(4).rect().left, 40);
  EXPECT_EQ(limiters().levelMeter(1).parent(), &get<GroupBox>("inputMetersGroup"));
  EXPECT_EQ(limiters().levelMeter(1).rect().left, 96);
  EXPECT_EQ(get<GroupBox>("limiterStrips[5]").left(), 771);
  EXPECT_FALSE(get<GroupBox>("limiterStrips[6]").visible());
}

TEST_F(LimitersPageTest, TheScaleTextsLieWhereTheyAreWritten) {
  const Bitmap scale = makeMeterScaleBitmap();
  ASSERT_EQ(scale.width(), 30);
  ASSERT_EQ(scale.height(), 235);
  struct Text {
    int left, top;
    const char* text;
  };
  const Text texts[] = {{13, 15, "Clip"},  {10, 40, "Limit"}, {12, 65, "0dB"},
                        {8, 90, "-6dB"},   {2, 115, "-10dB"}, {2, 140, "-18dB"},
                        {2, 165, "-20dB"}, {2, 190, "-30dB"}, {2, 215, "-40dB"}};
  // This bitmap is never looked at; the canvas on it serves to measure the texts in the font a new
  // canvas starts with.
  Bitmap probe(1, 1);
  Canvas measure(probe);
  for (const Text& t : texts) {
    const int w = measure.textWidth(t.text), h = measure.textHeight(t.text);
    // 1000 lies beyond the picture's 30 columns, so the first ink found replaces it. With no ink
    // at all it would pass the left-edge check, which is why the ink count is checked as well.
    int inkInside = 0, leftmost = 1000;
    // The last text starts at row 215, so its measured height may reach past the picture; the
    // second bound keeps the reads inside.
    for (int y = t.top; y < t.top + h && y < 235; ++y) {
      for (int x = 0; x < 30; ++x) {
        const Color c = scale.pixel(x, y);
        if (c == colors::kWhite) continue;
        if (x >= t.left && x < t.left + w) ++inkInside;
        leftmost = std::min(leftmost, x);
      }
    }
    EXPECT_GT(inkInside, 0) << t.text;
    EXPECT_GE(leftmost, t.left) << t.text;
  }
  for (int x = 0; x < 30; ++x) EXPECT_EQ(scale.pixel(x, 0), colors::kWhite);
  // Every scale picture holds a copy.
  for (const char* name :
       {"meterScales[4]", "meterScales[11]", "meterScales[0]", "meterScales[3]"}) {
    const Bitmap& b = get<Picture>(name).bitmap();
    // A sample of 34 rows by 10 columns, 340 of the 7050 pixels, stands for the whole picture.
    for (int y = 0; y < 235; y += 7) {
      for (int x = 0; x < 30; x += 3) ASSERT_EQ(b.pixel(x, y), scale.pixel(x, y)) << name;
    }
  }
}

}  // namespace
}  // namespace z9k
