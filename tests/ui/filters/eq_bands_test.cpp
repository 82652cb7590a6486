/*
 * Checks the EQ band controls: typed texts, key filters, type lists, names, places and tab order.
 * A text passes a key filter, is compared with the remembered one on Enter or exit, then is mapped
 * to the nearest code, stored, rewritten from the table and sent as the band's frame when the port
 * is open. Band b is row b % 6 of channel b / 6. The remembered text and the queue are shared
 * between fields, so the tests leave a field and clear the queue before looking for new effects.
 */
#include "ui/filters/eq_bands.h"

#include <gtest/gtest.h>

#include "tests/ui/filters/filter_controls_fixture.h"

namespace z9k {
namespace {

using EqBandsTest = test::FilterControlsFixture;

// One typed text with the code it must store and the table text that replaces it.
struct Applied {
  BandField field;
  const char* typed;
  int code;
  const char* shown;
};

// Out-of-range values end at the last usable code: 0 Hz gives 11 and 30000 gives 254, with no
// special end codes as the crossovers have. Between codes the nearest wins: Q 60 lies closer to
// 58.172 (index 4) than to 65.280 (index 3). Gain codes are 8192 plus ten per dB, so 7 gives 8262.
TEST_F(EqBandsTest, TypedTextsTakeTheNearestCodeAndShowItsTableValue) {
  const Applied cases[] = {
      {BandField::Freq, "19.70", 11, "19.7"},     {BandField::Freq, "0", 11, "19.7"},
      {BandField::Freq, "30000", 254, "21900.0"}, {BandField::Freq, "1015", 147, "1000.0"},
      {BandField::Freq, "1010", 147, "1000.0"},   {BandField::Gain, "-45", 7892, "-30.0"},
      {BandField::Gain, "20", 8342, "15.0"},      {BandField::Gain, "-0", 8192, "0.0"},
      {BandField::Gain, "7", 8262, "7.0"},        {BandField::Q, "100", 0, "92.302"},
      {BandField::Q, "0.1", 78, "0.267"},         {BandField::Q, "60", 4, "58.172"},
  };
  openPort();
  showChannel(5);
  const int b = 32;  // Out 2, row 3
  for (const Applied& c : cases) {
    SCOPED_TRACE(c.typed);
    clearPending();
    Edit& e = bands().eqBandAt(b).field(c.field);
    typeAndEnter(e, c.typed);
    EXPECT_EQ(e.text(), c.shown);
    const DeviceSettings& s = settings();
    const int stored = c.field == BandField::Freq   ? s.eqFreqCode[b]
                       : c.field == BandField::Gain ? s.eqGainCode[b]
                                                    : s.eqQIndex[b];
    EXPECT_EQ(stored, c.code);
    EXPECT_EQ(display().currentBand, b);
    EXPECT_TRUE(pending(eqBandSlot(b)));
    // Enter remembers the rewritten text, not the typed one; otherwise leaving would see a
    // difference and apply again.
    EXPECT_EQ(display().editTextSnapshot, c.shown);
    leave();
  }
}

TEST_F(EqBandsTest, TheFrameCarriesTheBandsCodes) {
  openPort();
  showChannel(0);
  typeAndEnter(bands().eqBandAt(2).gain, "-3");         // code 8162 = 63 * 128 + 98
  typeAndEnter(bands().eqBandAt(2).frequency, "1000");  // code 147
  // The second edit renews the same slot, so this one frame carries both. Code 147 is sent as 73
  // and 0x40 for its odd bit, followed by Q index 4, the gain in two parts of base 128 and type 0.
  EXPECT_EQ(frame(eqBandSlot(2)),
            (Bytes{0xF0, 0x00, 0x01, 0x2A, 0x03, 0x00, 0x07, 2, 73, 0x40, 4, 63, 98, 0, 0xF7}));
}

TEST_F(EqBandsTest, TextsThatAreNoNumberGetTheRememberedTextBack) {
  struct Case {
    BandField field;
    const char* typed;
  };
  const Case cases[] = {{BandField::Freq, ""},
                        {BandField::Freq, "1.2.3"},
                        {BandField::Gain, "5-"},
                        {BandField::Gain, "-"},
                        {BandField::Q, ""}};
  openPort();
  showChannel(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Edit& e = bands().eqBandAt(1).field(c.field);
    const std::string before = e.text();
    // Both ways of applying must refuse the text: Enter while the field keeps the focus, then the
    // exit.
    for (bool byEnter : {true, false}) {
      type(e, "");
      // Deletes what is left in the field, so the empty cases really are empty when applied.
      e.userKey('\b');
      for (const char* k = c.typed; *k; ++k) e.userKey(*k);
      if (byEnter)
        e.userKey('\r');
      else
        leave();
      EXPECT_EQ(e.text(), before);
      EXPECT_TRUE(nothingPending());
    }
    leave();
  }
}

TEST_F(EqBandsTest, OnlyAChangedTextApplies) {
  openPort();
  showChannel(0);
  Edit& e = bands().eqBandAt(0).frequency;
  typeAndEnter(e, "19.70");
  // "19.70" means the code already stored, yet it is applied since it differs as text from "19.7".
  ASSERT_TRUE(pending(eqBandSlot(0)));
  clearPending();
  leave();  // already applied by Enter
  EXPECT_TRUE(nothingPending());

  // Enter on an unchanged text neither queues nor reformats it.
  e.setText("19.70");  // from code while unfocused: the snapshot will hold it
  e.userClick();
  e.userKey('\r');
  EXPECT_EQ(e.text(), "19.70");
  EXPECT_TRUE(nothingPending());
}

TEST_F(EqBandsTest, KeyFiltersOfTheThreeFields) {
  showChannel(0);
  for (BandField f : {BandField::Freq, BandField::Gain, BandField::Q}) {
    Edit& e = bands().eqBandAt(0).field(f);
    e.userClick();
    // The literal is split because a hex escape takes in every hex digit after it: "\x161." would
    // not give the control character followed by "1.". Only the gain field keeps the minus;
    // letters, blanks, commas and the control character are dropped by all three.
    for (char k : std::string_view("a -,\x16"
                                   "1."))
      e.userKey(k);
    EXPECT_EQ(e.text(), f == BandField::Gain ? "-1." : "1.");
    leave();
  }
}

TEST_F(EqBandsTest, ATypeChoiceStoresRedrawsAndQueues) {
  openPort();
  showChannel(5);
  const Bitmap before = eq(5);
  setBand(32, 147, 6.0);
  // Both pictures are copies, so the new shelf is compared with the peak and not just with the
  // flat start.
  const Bitmap withPeak = eq(5);
  bands().eqBandAt(32).type.userSelect(4);  // "HS12"
  EXPECT_EQ(settings().eqBandType[32], 4);
  EXPECT_EQ(display().currentBand, 32);
  EXPECT_TRUE(pending(eqBandSlot(32)));
  // Byte 13 is the type, the last one before the closing 0xF7.
  EXPECT_EQ(frame(eqBandSlot(32)).at(13), 4);
  EXPECT_FALSE(test::samePixels(eq(5), withPeak));
  EXPECT_FALSE(test::samePixels(withPeak, before));
  // Code setting the position runs nothing.
  clearPending();
  bands().eqBandAt(32).type.setItemIndex(1);
  EXPECT_EQ(settings().eqBandType[32], 4);
  EXPECT_TRUE(nothingPending());
}

TEST_F(EqBandsTest, HiddenChannelsFieldsApplyThroughTheirOwnBand) {
  openPort();
  for (int b : {18, 23, 60, 71}) {
    SCOPED_TRACE(b);
    Edit& e = bands().eqBandAt(b).gain;
    // Applies the text without focus or a visible page. The band must come from the field itself,
    // as no channel is selected here: 3 dB gives 8192 + 30 = 8222 and row 89.
    window->pages().fields.forcedApply(e, "3", kProgramMarker);
    EXPECT_EQ(e.text(), "3.0");
    EXPECT_EQ(settings().eqGainCode[std::size_t(b)], 8222);
    EXPECT_EQ(display().bandHandles[std::size_t(b)].y, 89);
    EXPECT_TRUE(pending(eqBandSlot(b)));
  }
}

TEST_F(EqBandsTest, NamesPlacesAndTabOrderOfABandGroup) {
  EXPECT_EQ(&bands().eqGroup(4).box, &window->form().get<GroupBox>("eqGroup[4].box"));
  EXPECT_EQ(bands().eqGroup(4).box.parent(), &shell().channelPage(4));
  EXPECT_EQ(bands().eqGroup(4).box.rect(), (Rect{328, 8, 649, 185}));
  const Form& form = window->form();
  EXPECT_EQ(&bands().eqBand(11, 5).frequency, &form.get<Edit>("eqBand[11][5].frequency"));
  EXPECT_EQ(&bands().eqBand(11, 5).gain, &form.get<Edit>("eqBand[11][5].gain"));
  EXPECT_EQ(&bands().eqBand(11, 5).q, &form.get<Edit>("eqBand[11][5].q"));
  EXPECT_EQ(&bands().eqBand(11, 5).qSpin, &form.get<SpinButtons>("eqBand[11][5].qSpin"));
  EXPECT_EQ(&bands().eqBand(11, 5).type, &form.get<ComboBox>("eqBand[11][5].type"));
  EXPECT_EQ(&bands().eqBand(11, 5).bypass, &form.get<CheckBox>("eqBand[11][5].bypass"));
  EXPECT_EQ(form.get<Edit>("eqBand[0][1].frequency").rect(), (Rect{39, 57, 59, 22}));
  EXPECT_EQ(form.get<SpinButtons>("eqBand[0][1].gainSpin").rect(), (Rect{212, 57, 16, 21}));
  EXPECT_EQ(form.get<ComboBox>("eqBand[0][5].type").rect(), (Rect{375, 153, 68, 22}));
  EXPECT_EQ(form.get<CheckBox>("eqBand[0][5].bypass").rect(), (Rect{475, 156, 56, 16}));
  // Bands 66 to 71 are the rows of channel 11. Each row has its own start frequency, while gain, Q
  // and type start alike.
  const char* startFreqs[] = {"19.7", "51.1", "102.0", "198.0", "500.0", "1000.0"};
  for (int row = 0; row < 6; ++row) {
    EXPECT_EQ(bands().eqBandAt(66 + row).frequency.text(), startFreqs[row]);
    EXPECT_EQ(bands().eqBandAt(66 + row).gain.text(), "0.0");
    EXPECT_EQ(bands().eqBandAt(66 + row).q.text(), "58.172");
    EXPECT_EQ(bands().eqBandAt(66 + row).type.text(), "PEQ");
  }

  // Tab from frequency 1 walks the group's order; spin pairs never take it.
  showChannel(0);
  bands().eqBandAt(0).frequency.userClick();
  std::vector<std::string> order;
  for (int i = 0; i < 30; ++i) {
    order.push_back(window->form().focused()->name());
    window->form().userTab();
  }
  std::vector<std::string> expected;
  // The order goes down a column before moving to the next, and the bypass boxes come second,
  // ahead of the gains: 5 parts of 6 rows make the 30 stops.
  for (const char* part : {"frequency", "bypass", "gain", "q", "type"}) {
    for (int row = 0; row < 6; ++row)
      expected.push_back("eqBand[0][" + std::to_string(row) + "]." + part);
  }
  EXPECT_EQ(order, expected);
}

}  // namespace
}  // namespace z9k
