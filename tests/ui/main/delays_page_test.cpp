#include <gtest/gtest.h>

#include "device/codec/delay.h"
#include "device/codec/number_text.h"
#include "tests/ui/main/pages_fixture.h"
#include "ui/shared/slider.h"

namespace z9k {
namespace {

using enum codec::DelayUnit;

struct DelaysPageTest : test::PagesFixture {
  void SetUp() override {
    PagesFixture::SetUp();
    window->showPage(shell().delaysPage);
  }
  DelaysPage& delays() { return pages().delays; }
  // Channel ch 0..11; the model keeps the delays and knobs by channel number 1..12.
  int samples(int ch) { return settings().delaySamples[std::size_t(ch + 1)]; }
  // The knob record holds the left edge; the pointer stands 12 columns further right. At zero
  // delay the left edge is 4, so this gives 16.
  int pointer(int ch) { return display().delayKnobs[std::size_t(ch + 1)].x + 12; }
  void unit(codec::DelayUnit u) { delays().unitButton(u).userClick(); }
  // Uses userEdit instead of single keys, so characters the key filter would refuse, such as a
  // minus or letters, arrive as from a paste. The Enter then applies the text.
  void enter(int ch, std::string_view text) {
    Edit& e = delays().delayField(ch);
    e.userClick();
    e.userEdit(text, 0);
    e.userKey('\r');
  }
  void dragTo(int ch, std::initializer_list<int> xs) {
    Picture& s = delays().delaySlider(ch);
    // The press has to hit the knob, so it is aimed at where the pointer stands now; that lets a
    // test drag the same slider several times in a row.
    s.userMouseDown(MouseButton::Left, kHeld, pointer(ch), 15);
    for (int x : xs) s.userMouseMove(kHeld, x, 40);  // Y is never looked at
    s.userMouseUp(MouseButton::Left, 0, 0, 0);
  }
};

TEST_F(DelaysPageTest, StartsAtZeroInMillisecondsWithEveryKnobDrawn) {
  EXPECT_TRUE(delays().unitButton(Milliseconds).checked());
  EXPECT_EQ(settings().delayUnit, Milliseconds);
  const SourcePictures& p = window->pictures();
  for (int ch = 0; ch < 12; ++ch) {
    EXPECT_EQ(delays().delayField(ch).text(), "0.00 mS");
    EXPECT_EQ(pointer(ch), 16);
    const Bitmap& knob = ch < 4 ? p.inputDelayKnob : p.outputDelayKnob;
    EXPECT_EQ(delays().delaySlider(ch).bitmap().pixel(4 + 3, 8 + 3), knob.pixel(3, 3)) << ch;
    EXPECT_EQ(delays().delaySlider(ch).bitmap().pixel(100, 15),
              p.delaySliderBackground.pixel(100, 15));
  }
  for (const char* hidden : {"delayFields[3]", "delayFields[10]", "delayFields[11]",
                             "delaySliders[3]", "delayTitles[3]"}) {
    EXPECT_FALSE(form().find(hidden)->visible()) << hidden;
  }
  EXPECT_EQ(get<Edit>("delayFields[4]").rect(), (Rect{459, 47, 75, 22}));
  EXPECT_EQ(get<Picture>("delaySliders[2]").rect(), (Rect{89, 272, 239, 31}));
  EXPECT_EQ(&get<RadioButton>("metresButton"), &delays().unitButton(Metres));
}

TEST_F(DelaysPageTest, ClampsAndQuantisingInEachUnit) {
  struct Case {
    codec::DelayUnit unit;
    const char* typed;
    const char* shown;
    int samples;
  };
  const Case cases[] = {
      {Milliseconds, "1000.01", "1000.00 mS", 48000},
      {Milliseconds, "5000", "1000.00 mS", 48000},
      {Metres, "344.42", "344.41 Mt", 47998},
      {Metres, "900", "344.41 Mt", 47998},
      {Feet, "1130.05", "1130.05 Ft", 48000},
      {Feet, "1200", "1130.05 Ft", 48000},
      {Milliseconds, "12.34", "12.33 mS", 592},
      {Milliseconds, "0.01", "0.00 mS", 0},
      {Milliseconds, "0.03", "0.02 mS", 1},
      {Metres, "1", "1.00 Mt", 139},
      {Feet, "1", "0.98 Ft", 42},
      {Milliseconds, "12.5 Ft", "12.50 mS", 600},
      {Metres, "2 mS", "2.00 Mt", 279},
      {Milliseconds, "-5", "0.00 mS", 0},  // only a paste gets a minus in
  };
  for (const Case& c : cases) {
    unit(c.unit);
    window->showPage(shell().delaysPage);
    enter(4, c.typed);
    EXPECT_EQ(delays().delayField(4).text(), c.shown) << c.typed;
    EXPECT_EQ(samples(4), c.samples) << c.typed;
    EXPECT_EQ(pointer(4), delaySamplesToSliderX(c.samples)) << c.typed;
    EXPECT_EQ(display().editTextSnapshot, c.shown);
    EXPECT_EQ(queue.take(), std::vector<std::string>{"delay 4"}) << c.typed;
  }
  EXPECT_EQ(pointer(4), 16);
  enter(4, "1000");
  EXPECT_EQ(pointer(4), 224);
  unit(Metres);
  enter(4, "344.42");
  EXPECT_EQ(pointer(4), 223);
}

TEST_F(DelaysPageTest, ATextThatIsNoNumberGetsBackTheRememberedText) {
  enter(0, "20");
  queue.take();
  for (const char* bad : {"", "12..5", "5 x", " mS"}) {
    enter(0, bad);
    EXPECT_EQ(delays().delayField(0).text(), "20.00 mS") << bad;
    EXPECT_EQ(samples(0), 960);
  }
  delays().delayField(0).userEdit("12..5", 0);
  leave();
  EXPECT_EQ(delays().delayField(0).text(), "20.00 mS");
  // The queue was last emptied after the 20, so this covers the four refused Enters as well as the
  // leave.
  EXPECT_TRUE(queue.none());
}

TEST_F(DelaysPageTest, EnterOnAnUnchangedTextQueuesAgain) {
  enter(1, "3");
  EXPECT_EQ(queue.take(), std::vector<std::string>{"delay 1"});
  delays().delayField(1).userKey('\r');
  EXPECT_EQ(queue.take(), std::vector<std::string>{"delay 1"});
  // Unlike Enter, leaving applies only a text that differs from the remembered one.
  leave();
  EXPECT_TRUE(queue.none());
}

TEST_F(DelaysPageTest, DragShowsTheDelayInTheUnitInUse) {
  struct Case {
    codec::DelayUnit unit;
    const char* at17;
    const char* at224;
  };
  const Case cases[] = {{Milliseconds, "4.79 mS", "1000.00 mS"},
                        {Metres, "1.65 Mt", "344.42 Mt"},
                        {Feet, "5.41 Ft", "1130.05 Ft"}};
  for (const Case& c : cases) {
    unit(c.unit);
    window->showPage(shell().delaysPage);
    dragTo(5, {17});
    EXPECT_EQ(delays().delayField(5).text(), c.at17);
    EXPECT_EQ(samples(5), 230);
    dragTo(5, {224});
    EXPECT_EQ(delays().delayField(5).text(), c.at224);
    EXPECT_EQ(samples(5), 48000);
    dragTo(5, {16});
    EXPECT_EQ(samples(5), 0);
  }
  EXPECT_EQ(queue.take(), std::vector<std::string>{"delay 5"});
  // Metres at the right end, then Enter: the text decides the samples.
  unit(Metres);
  window->showPage(shell().delaysPage);
  dragTo(5, {224});
  enter(5, delays().delayField(5).text());
  EXPECT_EQ(samples(5), 47998);
  EXPECT_EQ(delays().delayField(5).text(), "344.41 Mt");
}

TEST_F(DelaysPageTest, MovesBeyondTheEndsLeaveTheKnobWhereItWas) {
  dragTo(6, {200, 240});
  EXPECT_EQ(pointer(6), 200);
  EXPECT_EQ(samples(6), sliderXToDelaySamples(200));
  dragTo(6, {3});
  EXPECT_EQ(pointer(6), 200);
}

TEST_F(DelaysPageTest, APressBesideTheKnobMovesNothingButAppliesTheField) {
  Edit& e = delays().delayField(0);
  e.userClick();
  e.userKey('7');
  // The pointer is at 16, so column 100 misses the knob. The press still takes the focus from
  // field 0, and losing the focus applies the 7.
  delays().delaySlider(2).userMouseDown(MouseButton::Left, kHeld, 100, 15);
  EXPECT_EQ(e.text(), "7.00 mS");
  EXPECT_EQ(queue.take(), std::vector<std::string>{"delay 0"});
  delays().delaySlider(2).userMouseMove(kHeld, 100, 15);
  EXPECT_EQ(pointer(2), 16);
  EXPECT_TRUE(queue.none());
}

TEST_F(DelaysPageTest, TheUnitSwitchRewritesEveryFieldAndNothingElse) {
  enter(0, "1");
  settings().delaySamples[12] = 112;  // Out 8, a hidden row, as a program leaves it
  leave();
  queue.take();
  const auto knobs = display().delayKnobs;
  const auto before = settings().delaySamples;
  const std::string snapshot = display().editTextSnapshot;
  unit(Metres);
  EXPECT_EQ(settings().delayUnit, Metres);
  EXPECT_EQ(delays().delayField(0).text(), "0.34 Mt");
  EXPECT_EQ(delays().delayField(11).text(), "0.80 Mt");
  for (int ch = 1; ch <= 10; ++ch) EXPECT_EQ(delays().delayField(ch).text(), "0.00 Mt");
  unit(Feet);
  EXPECT_EQ(delays().delayField(0).text(), "1.13 Ft");
  for (int n = 1; n <= 12; ++n) {
    EXPECT_EQ(settings().delaySamples[std::size_t(n)], before[std::size_t(n)]);
    EXPECT_EQ(display().delayKnobs[std::size_t(n)], knobs[std::size_t(n)]);
  }
  EXPECT_EQ(display().editTextSnapshot, snapshot);
  unit(Feet);  // already checked: no change, no frame
  EXPECT_TRUE(queue.none());
}

TEST_F(DelaysPageTest, TheProgramRefreshPathDerivesSamplesFromTheText) {
  struct Case {
    codec::DelayUnit unit;
    int received;
    const char* shown;
    int stored;
  };
  const Case cases[] = {{Metres, 112, "0.80 Mt", 111},
                        {Metres, 23, "0.15 Mt", 21},
                        {Feet, 9, "0.18 Ft", 8},
                        {Milliseconds, 47999, "999.97 mS", 47999}};
  for (const Case& c : cases) {
    unit(c.unit);
    const double v = c.unit == Metres ? codec::delaySamplesToMetres(c.received)
                     : c.unit == Feet ? codec::delaySamplesToFeet(c.received)
                                      : codec::delaySamplesToMs(c.received);
    pages().fields.forcedApply(delays().delayField(8), codec::formatDecimals(v, 2), kProgramMarker);
    EXPECT_EQ(delays().delayField(8).text(), c.shown);
    EXPECT_EQ(samples(8), c.stored);
  }
}

TEST_F(DelaysPageTest, TheKnobsPointerColumnStandsOnTheDelay) {
  enter(4, "500");
  const Bitmap& b = delays().delaySlider(4).bitmap();
  const int x = delaySamplesToSliderX(24000);
  EXPECT_EQ(x, 120);
  for (int y = 9; y <= 20; ++y) EXPECT_EQ(b.pixel(x, y), colors::kWhite) << y;
  const Bitmap& knob = window->pictures().outputDelayKnob;
  EXPECT_EQ(b.pixel(x - 12, 8), knob.pixel(0, 0));
  EXPECT_EQ(b.pixel(x - 13, 15), window->pictures().delaySliderBackground.pixel(x - 13, 15));
  EXPECT_EQ(b.pixel(x + 12, 15), window->pictures().delaySliderBackground.pixel(x + 12, 15));
}

}  // namespace
}  // namespace z9k
