/*
 * Checks the crossover controls of the outputs: frequency fields, spin pairs and type lists, each
 * storing a code, redrawing the output's graph and queueing the filter's frame when the port is
 * open. Filter i belongs to channel 4 + i / 2, with even numbers for high-pass and odd for
 * low-pass. A field applies its text on Enter or on leaving, but only if it differs from the text
 * remembered before, so the tests often apply, clear the queue, leave and look for a second frame.
 * Settings, current crossover and queue are shared by the controls.
 */
#include "ui/filters/crossovers.h"

#include <gtest/gtest.h>

#include "tests/ui/filters/filter_controls_fixture.h"

namespace z9k {
namespace {

using CrossoversTest = test::FilterControlsFixture;

// Calls the handler without a press, a release or the hold timer, so it also works for a pair on a
// hidden page.
void fire(SpinButtons& pair, bool upper) {
  runHandler(upper ? pair.onUpRightClick : pair.onDownLeftClick, &pair);
}

// Unlike the EQ bands, a crossover has a code beyond each end of the numeric range: 10 for
// anything under 19.7 and 255 for anything over 21900. The limits are sharp, so 19.69 gives code
// 10 instead of the nearby 11. Inside the range the nearest code wins: 1015 becomes 147, shown as
// 1000.0.
TEST_F(CrossoversTest, TypedFrequenciesMapToCodesAndTheirTexts) {
  struct Case {
    const char* typed;
    int code;
    const char* shown;
  };
  const Case cases[] = {{"10", 10, "<19.7"},       {"0", 10, "<19.7"},
                        {"19.69", 10, "<19.7"},    {"19.7", 11, "19.7"},
                        {"21900", 254, "21900.0"}, {"21900.1", 255, ">21900"},
                        {"1015", 147, "1000.0"},   {"99999", 255, ">21900"}};
  openPort();
  showChannel(4);
  for (int i : {0, 1}) {  // Out 1's high-pass and low-pass share the range
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << i << " " << c.typed);
      clearPending();
      Edit& e = crossovers().crossoverAt(i).frequency;
      typeAndEnter(e, c.typed);
      EXPECT_EQ(e.text(), c.shown);
      EXPECT_EQ(settings().crossoverFreqCode[std::size_t(i)], c.code);
      EXPECT_EQ(display().currentCrossover, i);
      // A frame is due even where the code stays the same, as with "0" after "10": the texts are
      // compared, not the codes.
      EXPECT_TRUE(pending(crossoverSlot(i)));
      // Gives up the focus, so that the next case enters the field anew and remembers the text
      // shown now.
      leave();
    }
  }
}

TEST_F(CrossoversTest, EnterThenLeavingQueuesOnceAndKeysOutsideTheSetAreDropped) {
  openPort();
  showChannel(5);
  Edit& e = crossovers().crossoverAt(3).frequency;  // Out 2 low-pass
  e.userClick();
  for (char k : std::string_view("-a 5x00")) e.userKey(k);
  EXPECT_EQ(e.text(), "500");
  e.userKey('\r');
  EXPECT_EQ(e.text(), "500.0");
  // The code is split over two bytes: 123 >> 1 = 61, and the odd bit becomes 0x40. The filter
  // number comes before them and the type, here 0, after them.
  EXPECT_EQ(frame(crossoverSlot(3)),
            (Bytes{0xF0, 0x00, 0x01, 0x2A, 0x03, 0x00, 0x09, 3, 61, 0x40, 0, 0xF7}));
  clearPending();
  // Enter has already replaced the remembered text with "500.0", so the exit finds no difference.
  leave();
  EXPECT_TRUE(nothingPending());
  // Not a number: the remembered text comes back and nothing is stored.
  e.userClick();
  // The backspace empties the field first. Digits and points pass the key filter one by one, so
  // "1.2.3" is refused only when the whole text is read.
  for (char k : std::string_view("\b1.2.3")) e.userKey(k);
  leave();
  EXPECT_EQ(e.text(), "500.0");
  EXPECT_EQ(settings().crossoverFreqCode[3], 123);
  EXPECT_TRUE(nothingPending());
}

TEST_F(CrossoversTest, SpinPairsStepWithinTenTo255) {
  struct Case {
    int from;
    bool up;
    int to;
    const char* shown;
  };
  const Case cases[] = {{10, false, 10, "<19.7"},
                        {10, true, 11, "19.7"},
                        {254, true, 255, ">21900"},
                        {255, true, 255, ">21900"},
                        {255, false, 254, "21900.0"}};
  openPort();
  for (int i : {0, 15}) {  // Out 8's low-pass lies on a hidden page
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << i << " " << c.from << (c.up ? " up" : " down"));
      settings().crossoverFreqCode[std::size_t(i)] = c.from;
      clearPending();
      fire(crossovers().crossoverAt(i).frequencySpin, c.up);
      EXPECT_EQ(settings().crossoverFreqCode[std::size_t(i)], c.to);
      EXPECT_EQ(crossovers().crossoverAt(i).frequency.text(), c.shown);
      // A step that stays at 10 or 255 rewrites the text but queues nothing.
      EXPECT_EQ(pending(crossoverSlot(i)), c.from != c.to);
    }
  }
}

TEST_F(CrossoversTest, ASpunEndTextInTheFocusedFieldKeepsItsCode) {
  openPort();
  showChannel(4);
  Edit& e = crossovers().crossoverAt(0).frequency;
  typeAndEnter(e, "19.7");  // code 11, and the snapshot
  fire(crossovers().crossoverAt(0).frequencySpin, false);
  ASSERT_EQ(e.text(), "<19.7");
  clearPending();
  // The text "<19.7" differs from the remembered "19.7", so the exit applies it. It is no plain
  // number, yet it must map back to code 10; otherwise a spun end value would be lost on leaving.
  leave();
  EXPECT_EQ(e.text(), "<19.7");
  EXPECT_EQ(settings().crossoverFreqCode[0], 10);
  EXPECT_EQ(frame(crossoverSlot(0)).at(8), 5);  // code 10 again, sent once more
  // An untouched end text applies nothing.
  e.userClick();
  clearPending();
  e.userKey('\r');
  leave();
  EXPECT_TRUE(nothingPending());
}

// The two lists differ in length, 11 entries for high-pass and 10 for low-pass, and the same name
// can sit at different places: "24db-Bworth" is 5 in one and 4 in the other. A stored type
// therefore has a meaning only together with the side of its filter.
TEST_F(CrossoversTest, TheTypeIsThePositionInTheFiltersOwnList) {
  openPort();
  showChannel(4);
  crossovers().crossoverAt(1).type.userSelect(4);
  crossovers().crossoverAt(0).type.userSelect(5);
  EXPECT_EQ(crossovers().crossoverAt(1).type.text(), "24db-Bworth");
  EXPECT_EQ(crossovers().crossoverAt(0).type.text(), "24db-Bworth");
  EXPECT_EQ(settings().crossoverType[1], 4);
  EXPECT_EQ(settings().crossoverType[0], 5);
  EXPECT_EQ(frame(crossoverSlot(1)).at(10), 4);
  EXPECT_EQ(frame(crossoverSlot(0)).at(10), 5);
  EXPECT_EQ(crossovers().crossoverAt(0).type.count(), 11);
  EXPECT_EQ(crossovers().crossoverAt(1).type.count(), 10);
}

TEST_F(CrossoversTest, ARefreshThroughTheTypeHandlerRecomputesAndQueuesNothing) {
  settings().crossoverFreqCode[2] = 147;  // Out 2 high-pass at 1 kHz, "12db-Bworth"
  ComboBox& list = crossovers().crossoverAt(2).type;
  list.setItemIndex(0);
  // Setting the index from code does not run the handler, so it is called here by hand.
  crossovers().crossoverTypeChanged(2);
  EXPECT_EQ(settings().crossoverType[2], 0);
  EXPECT_NEAR(crossoverAt(2, 561), -3.005, 0.001);
  EXPECT_TRUE(nothingPending());
  // A type beyond the list: no entry shown, the byte kept whole, a flat row.
  settings().crossoverType[2] = 200;
  list.setItemIndex(200);
  crossovers().crossoverTypeChanged(2);
  EXPECT_EQ(list.itemIndex(), -1);
  // The handler must not store the list's -1 over the type: 200 survives although no entry can
  // show it.
  EXPECT_EQ(settings().crossoverType[2], 200);
  EXPECT_EQ(crossoverAt(2, 561), 0.0);
}

TEST_F(CrossoversTest, ACopyWritesTheTableValueAndForcesTheExit) {
  openPort();
  settings().crossoverFreqCode[4] = 147;
  settings().crossoverType[4] = 7;
  display().currentCrossover = 4;
  // The filter starts at code 147 so that a change can be seen. The text 1.0 lies under 19.7 and
  // ends as code 10, while type 7 travels unchanged in the frame.
  window->pages().fields.forcedApply(crossovers().crossoverAt(4).frequency, "1.0", kCopyMarker);
  EXPECT_EQ(crossovers().crossoverAt(4).frequency.text(), "<19.7");
  EXPECT_EQ(settings().crossoverFreqCode[4], 10);
  EXPECT_EQ(frame(crossoverSlot(4)),
            (Bytes{0xF0, 0x00, 0x01, 0x2A, 0x03, 0x00, 0x09, 4, 5, 0x00, 7, 0xF7}));
}

TEST_F(CrossoversTest, HiddenOutputsDrawOnTheirOwnGraphs) {
  for (int i : {12, 15}) {
    const int ch = 4 + i / 2;
    // A copy of the picture, taken before the redraw; filters 12 and 15 belong to channels 10 and
    // 11.
    const Bitmap before = eq(ch);
    settings().crossoverFreqCode[std::size_t(i)] = 147;
    crossovers().crossoverTypeChanged(i);
    EXPECT_FALSE(test::samePixels(eq(ch), before)) << i;
  }
}

TEST_F(CrossoversTest, GroupsNamesPlacesAndTabOrder) {
  const Form& form = window->form();
  // Comparing addresses proves that the name and the accessor lead to the same control, not just
  // to an equal one.
  EXPECT_EQ(&crossovers().crossoverGroup(0).box, &form.get<GroupBox>("crossoverGroup[0].box"));
  EXPECT_EQ(crossovers().crossoverGroup(7).box.parent(), &shell().channelPage(11));
  EXPECT_EQ(crossovers().crossoverGroup(0).box.rect(), (Rect{29, 8, 284, 185}));
  EXPECT_EQ(&crossovers().crossover(7, Side::LowPass).frequency,
            &form.get<Edit>("crossover[7].lowPass.frequency"));
  EXPECT_EQ(&crossovers().crossover(7, Side::HighPass).type,
            &form.get<ComboBox>("crossover[7].highPass.type"));
  EXPECT_EQ(&crossovers().crossover(0, Side::LowPass).frequencySpin,
            &form.get<SpinButtons>("crossover[0].lowPass.frequencySpin"));
  EXPECT_EQ(form.get<Edit>("crossover[0].highPass.frequency").rect(), (Rect{146, 39, 92, 22}));
  EXPECT_EQ(form.get<SpinButtons>("crossover[0].lowPass.frequencySpin").rect(),
            (Rect{238, 109, 16, 21}));
  EXPECT_EQ(form.get<ComboBox>("crossover[0].lowPass.type").rect(), (Rect{146, 144, 111, 22}));
  EXPECT_EQ(crossovers().crossoverAt(0).frequency.text(), "<19.7");
  EXPECT_EQ(crossovers().crossoverAt(1).frequency.text(), ">21900");

  // The inputs' groups show only their titles.
  struct Inert {
    const char* name;
    int ch;
  };
  for (Inert in :
       {Inert{"inputCrossover[0].highPass.frequency", 0},
        Inert{"inputCrossover[3].lowPass.frequency", 3},
        Inert{"inputCrossover[0].highPass.type", 0}, Inert{"inputCrossover[3].lowPass.type", 3},
        Inert{"inputCrossover[0].highPass.frequencySpin", 0},
        Inert{"inputCrossover[3].lowPass.frequencySpin", 3}}) {
    SCOPED_TRACE(in.name);
    // The controls exist and can be found by name, but they are hidden themselves while their
    // group stays visible.
    Control* c = form.find(in.name);
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->visible());
    EXPECT_EQ(c->parent(), &crossovers().inputCrossoverGroup(in.ch).box);
  }
  EXPECT_TRUE(crossovers().inputCrossoverGroup(0).box.visible());
  for (const char* name :
       {"inputCrossover[3].highPass.frequency", "inputCrossover[0].lowPass.frequency"}) {
    const Edit& e = form.get<Edit>(name);
    EXPECT_TRUE(e.onClick && e.onEnter) << name;
    // Without key and exit handlers these fields neither filter keys nor apply a text on leaving.
    EXPECT_FALSE(e.onKeyPress || e.onExit) << name;
  }

  showChannel(4);
  crossovers().crossoverAt(0).frequency.userClick();
  std::vector<std::string> order;
  // The name is noted before each Tab, so the fifth entry is where the fourth Tab landed: the
  // first EQ frequency. The spin pairs are no stops.
  for (int i = 0; i < 5; ++i) {
    order.push_back(form.focused()->name());
    window->form().userTab();
  }
  EXPECT_EQ(order, (std::vector<std::string>{
                       "crossover[0].highPass.frequency", "crossover[0].highPass.type",
                       "crossover[0].lowPass.frequency", "crossover[0].lowPass.type",
                       "eqBand[4][0].frequency"}));
}

}  // namespace
}  // namespace z9k
