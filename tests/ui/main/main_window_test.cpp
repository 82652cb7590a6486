/*
 * Tests the main window's shell and, in a second block that needs no window, the pictures it draws
 * with. The window tests cover the starting state, centring on resize, the wait panel, the port
 * list, the route diagram's buttons and closing. They act through the window's own calls or
 * through simulated clicks and then read the controls and the model. The picture tests read pixels
 * directly, because the faders rely on the drawn scale lining up with the knob's travel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/serial/port_list.h"
#include "tests/ui/main/window_fixture.h"
#include "ui/main/channel_pages.h"

namespace z9k {
namespace {

using MainWindowTest = test::WindowFixture;

TEST_F(MainWindowTest, StartsOnTheGainPageWithTheLinkClosed) {
  ShellControls& s = shell();
  EXPECT_EQ(window->form().window().caption(), "Z9K");
  EXPECT_EQ(s.connectButton.caption(), "Disconnect");
  EXPECT_EQ(s.deviceIdList.count(), 255);
  EXPECT_EQ(s.deviceIdList.text(), "1");
  EXPECT_EQ(s.versionLabel.caption(), "Version 2.8.1 Fenwy");
  EXPECT_FALSE(s.waitPanel.visible());
  EXPECT_FALSE(s.lockPanel.visible());
  EXPECT_EQ(s.pageControl.activePage(), &s.gainPage);
  EXPECT_EQ(s.pageControl.rect(), (Rect{16, 61, 1097, 555}));
  EXPECT_TRUE(window->display().snapshotArmed);
  EXPECT_EQ(window->model().settings.eqFreqCode[5], 147);

  std::vector<std::string> tabs;
  for (TabSheet* page : s.pageControl.pages()) {
    // Hidden tabs stay in the page control's list, so they are filtered out here and checked by
    // index below.
    if (page->tabVisible()) tabs.push_back(page->caption());
  }
  EXPECT_EQ(tabs, (std::vector<std::string>{" Gain ", " Delays ", "Limiters", "In A", "In B",
                                            "In C", "Out 1", "Out 2", "Out 3", "Out 4", "Out 5",
                                            "Out 6", "Route", "view", "System"}));
  for (int hidden : {3, 10, 11}) EXPECT_FALSE(s.channelPage(hidden).tabVisible());
}

TEST_F(MainWindowTest, EveryControlGetsItsKindsLook) {
  for (Control* c : window->form().controls()) {
    if (c->kind() == ControlKind::ComboBox) {
      EXPECT_EQ(c->font().pixelSize(), 11) << c->name();
    }
    if (c->kind() == ControlKind::Label || c->kind() == ControlKind::Button) {
      EXPECT_EQ(c->font().family, "Arial") << c->name();
    }
  }
  EXPECT_EQ(shell().waitPicture.bitmap().width(), 384);
  // Its background was drawn.
  EXPECT_NE(shell().waitPicture.bitmap().pixel(100, 5), colors::kWhite);
}

// Expected positions for one outer window width. The page control is 1097 wide and its left is
// (outerWidth - 1097) / 2 in whole numbers; the other panels keep fixed distances from it: 808 for
// the version panel, 319 for the wait panel and 328 for the lock panel.
struct ResizeCase {
  int outerWidth;
  int pageLeft, versionLeft;
  Rect wait, lock;
};

TEST_F(MainWindowTest, ResizeCentresThePagesAndKeepsTheOffsets) {
  // At 1000 the sum is -97 / 2 = -48, where rounding down would give -49. The version panel then
  // stands at -48 + 808 = 760.
  const ResizeCase cases[] = {
      {1130, 16, 824, {335, 273, 384, 138}, {344, 231, 385, 113}},    // the start size
      {1936, 419, 1227, {738, 273, 384, 138}, {747, 231, 385, 113}},  // maximised
      {1000, -48, 760, {271, 273, 384, 138}, {280, 231, 385, 113}},   // truncated toward zero
  };
  for (const ResizeCase& c : cases) {
    window->resized(c.outerWidth);
    ShellControls& s = shell();
    EXPECT_EQ(s.pageControl.left(), c.pageLeft) << c.outerWidth;
    EXPECT_EQ(s.pageControl.top(), 61);
    EXPECT_EQ(s.topBar.left(), c.pageLeft);
    EXPECT_EQ(s.topBar.top(), 0);
    EXPECT_EQ(s.versionPanel.left(), c.versionLeft);
    EXPECT_EQ(s.versionPanel.top(), 64);
    EXPECT_EQ(s.waitPanel.rect(), c.wait);
    EXPECT_EQ(s.lockPanel.rect(), c.lock);
  }
}

TEST_F(MainWindowTest, WaitPanelLeavesTheListsTheirOwnEnabledFlags) {
  ShellControls& s = shell();
  // A value other than 0, so that the check below proves that showing the panel resets the bar.
  s.waitProgress.setPercent(55);
  s.portList.setEnabled(false);  // as a program dump leaves it

  window->showWaitPanel(true);
  EXPECT_TRUE(s.waitPanel.visible());
  EXPECT_EQ(s.waitProgress.percent(), 0);
  EXPECT_FALSE(s.pageControl.enabled());
  EXPECT_FALSE(s.topBar.enabled());
  // The list is blocked through its disabled top bar while its own flag stays set. Hiding the
  // panel therefore cannot enable a list that was disabled for another reason, as the port list
  // shows.
  EXPECT_FALSE(s.deviceIdList.effectivelyEnabled());
  EXPECT_TRUE(s.deviceIdList.enabled());

  window->hideWaitPanel(true);
  EXPECT_FALSE(s.waitPanel.visible());
  EXPECT_TRUE(s.pageControl.enabled());
  EXPECT_TRUE(s.deviceIdList.effectivelyEnabled());
  EXPECT_FALSE(s.portList.enabled());

  // The argument says whether the top bar is blocked along with the pages; show and hide are given
  // the same value here.
  window->showWaitPanel(false);  // the all-programs transfers keep the top bar
  EXPECT_TRUE(s.topBar.enabled());
  EXPECT_FALSE(s.pageControl.enabled());
  window->hideWaitPanel(false);
  EXPECT_TRUE(s.pageControl.enabled());
}

TEST_F(MainWindowTest, ThePortListStartsSortedWithTheLastPortChosen) {
  namespace fs = std::filesystem;
  // The process id keeps test runs that share the temporary directory apart.
  const fs::path dev = fs::temp_directory_path() / ("z9k-ports-" + std::to_string(::getpid()));
  fs::create_directories(dev / "sys");
  for (const char* name : {"ttyUSB10", "ttyACM0", "ttyUSB2"}) std::ofstream(dev / name).put('\n');
  PortScanDirs dirs{dev.string(), (dev / "sys").string()};
  MainWindow w(vt.pump, dialogs, [dirs] { return listSerialPorts(dirs); });
  w.prepareFirstShow();
  // The scan has already run in prepareFirstShow, so the checks below need the stored names and
  // paths, not the files.
  fs::remove_all(dev);

  ComboBox& list = w.shell().portList;
  // The order is by character, not by number: "ttyUSB10" comes before "ttyUSB2" because '1' sorts
  // before '2'. The last entry, index 2, is therefore ttyUSB2.
  EXPECT_EQ(list.items(), (std::vector<std::string>{"ttyACM0", "ttyUSB10", "ttyUSB2"}));
  EXPECT_EQ(list.itemIndex(), 2);
  EXPECT_EQ(w.model().link.portPaths,
            (std::vector<std::string>{(dev / "ttyACM0").string(), (dev / "ttyUSB10").string(),
                                      (dev / "ttyUSB2").string()}));
}

TEST_F(MainWindowTest, NoPortsLeavesTheListEmptyWithNothingChosen) {
  ports.clear();
  // The window has to be made again, since the port list is filled when a window is prepared.
  create();
  EXPECT_EQ(shell().portList.count(), 0);
  EXPECT_EQ(shell().portList.itemIndex(), -1);
  EXPECT_TRUE(window->model().link.portPaths.empty());
}

TEST_F(MainWindowTest, EachNavigationButtonShowsItsPage) {
  struct Case {
    const char* button;
    const char* page;
  };
  const Case cases[] = {
      {"diagramGainButtons[0]", "gainPage"},
      {"diagramGainButtons[3]", "gainPage"},
      {"diagramMuteButtons[0]", "gainPage"},
      {"diagramMuteButtons[7]", "gainPage"},
      {"diagramInputDelayButtons[0]", "delaysPage"},
      {"diagramInputDelayButtons[3]", "delaysPage"},
      {"diagramOutputDelayButtons[0]", "delaysPage"},
      {"diagramOutputDelayButtons[7]", "delaysPage"},
      {"diagramEqButtons[0]", "channelPages[0]"},
      {"diagramEqButtons[3]", "channelPages[3]"},
      {"diagramCrossoverButtons[0]", "channelPages[4]"},
      {"diagramCrossoverButtons[7]", "channelPages[11]"},
      {"diagramLimiterButtons[0]", "limitersPage"},
      {"diagramLimiterButtons[7]", "limitersPage"},
  };
  for (const Case& c : cases) {
    // Going back to the route page each time makes a dead button fail even when the case before it
    // led to the same page.
    window->showPage(shell().routePage);
    window->form().get<Button>(c.button).click();  // hidden ones too
    EXPECT_EQ(shell().pageControl.activePage(), &window->form().get<TabSheet>(c.page)) << c.button;
  }
  // Gain, input delay and EQ have one button for each of 4 inputs; mute, output delay, crossover
  // and limiter have one for each of 8 outputs: 12 + 32 = 44. A crossover button o leads to
  // channel page o + 4, as the inputs come first.
  EXPECT_EQ(window->pages().route.navigationButtons().size(), 3u * 4 + 4u * 8);
}

TEST_F(MainWindowTest, AMuteButtonOfTheRouteDiagramShowsTheGainPage) {
  window->showPage(shell().routePage);
  int changes = 0;
  shell().pageControl.onChange = [&](Control*) { ++changes; };
  window->form().get<Button>("diagramCrossoverButtons[0]").userClick();
  EXPECT_EQ(shell().pageControl.activePage(), &shell().channelPage(4));
  window->showPage(shell().routePage);
  window->form().get<Button>("diagramMuteButtons[4]").userClick();
  EXPECT_EQ(shell().pageControl.activePage(), &shell().gainPage);
  // The first click, the return to the route page and the second click make three. Page changes
  // made by code are reported too, not just those from a user's click.
  EXPECT_EQ(changes, 3);
}

TEST_F(MainWindowTest, ClosingEndsPausesAndSilencesDialogsOnce) {
  int closes = 0;
  window->onClose = [&] { ++closes; };
  window->close();
  window->close();
  EXPECT_EQ(closes, 1);
  Tick before = vt.clock.now();
  vt.pump.pauseWithMessages(8000);
  // The clock is a simulated one, so an unchanged time shows that the 8000 pause ended at once.
  EXPECT_EQ(vt.clock.now(), before);
  window->dialogs().showMessage("Disconnect.");
  EXPECT_TRUE(dialogs.messages().empty());
}

}  // namespace
}  // namespace z9k

namespace z9k {
namespace {

TEST(SourcePictures, HaveTheirSizesAndMarks) {
  const SourcePictures p = makeSourcePictures();
  struct Case {
    // A reference, so the pictures in p must outlive the table.
    const Bitmap& b;
    int w, h;
  };
  const Case cases[] = {{p.inputKnob, 17, 25},
                        {p.outputKnob, 17, 25},
                        {p.selectedKnob, 17, 25},
                        {p.faderBackground, 46, 330},
                        {p.inputDelayKnob, 24, 14},
                        {p.outputDelayKnob, 24, 14},
                        {p.delaySliderBackground, 239, 31},
                        {p.muteOffGlyph, 59, 21},
                        {p.muteOnGlyph, 59, 21},
                        {p.polarityNormalGlyph, 60, 21},
                        {p.polarityInvertedGlyph, 60, 21},
                        {p.waitBackground, 384, 138}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.b.width(), c.w);
    EXPECT_EQ(c.b.height(), c.h);
  }
  // Column 8, row 11 is on the knob's white level line, the spot the gain page tests read at
  // column 24 + 8 of the fader.
  EXPECT_EQ(p.inputKnob.pixel(8, 11), colors::kWhite);
  EXPECT_EQ(p.outputDelayKnob.pixel(12, 6), colors::kWhite);
  EXPECT_EQ(p.faderBackground.pixel(20, 313), colors::kBlack);
  // Muted and inverted must show at a glance.
  EXPECT_NE(p.muteOffGlyph.pixel(2, 2), p.muteOnGlyph.pixel(2, 2));
  auto differ = [](const Bitmap& a, const Bitmap& b) {
    // Reads as many pixels from b as a has, so both pictures must have the same size; the table
    // above checks that for the two compared here.
    return !std::equal(a.data(), a.data() + a.width() * a.height(), b.data());
  };
  EXPECT_TRUE(differ(p.polarityNormalGlyph, p.polarityInvertedGlyph));
}

// The scale reads +12 .. -40: a label beside every tick, each on its tick's
// row, all of it left of the knob, none cut off at the picture's edge.
TEST(SourcePictures, FaderScaleLabelsEveryTickLeftOfTheKnob) {
  const Bitmap f = makeSourcePictures().faderBackground;
  // Tick rows match the knob's level line, 11 rows below its top: 16 + 11 = 27 at +12 dB and 302 +
  // 11 = 313 at -40 dB.
  const std::vector<int> ticks{27, 60, 94, 127, 159, 192, 225, 257, 291, 313};
  constexpr int kTickLeft = 18, kKnobLeft = 24;
  const Color ground = f.pixel(0, 0);
  // Column 32 is the middle of the 17 wide knob, 24 + 8, where the slot runs.
  const Color slot = f.pixel(32, 100);

  std::vector<std::pair<int, int>> labelRows;  // runs of rows with ink left of the ticks
  for (int y = 0; y < f.height(); ++y) {
    bool ink = false;
    for (int x = 0; x < kTickLeft; ++x) ink |= f.pixel(x, y) != ground;
    if (!ink) continue;
    // Ink on the row right after the last run extends that run; after a blank row a new one
    // starts.
    if (!labelRows.empty() && labelRows.back().second == y - 1) {
      labelRows.back().second = y;
    } else {
      labelRows.emplace_back(y, y);
    }
  }
  // Two labels without a blank row between them would merge into one run and fail here. It is an
  // ASSERT because the loop below uses one index for both lists.
  ASSERT_EQ(labelRows.size(), ticks.size());
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    EXPECT_LE(labelRows[i].first, ticks[i]) << ticks[i];
    EXPECT_GE(labelRows[i].second, ticks[i]) << ticks[i];
  }
  for (int y = 0; y < f.height(); ++y) {
    const bool tick = std::find(ticks.begin(), ticks.end(), y) != ticks.end();
    // Columns 18 to 22 must be black on tick rows and not black on others. Column 23 is left to
    // the check below, which wants nothing but ground or slot from there to the right edge.
    for (int x = kTickLeft; x < kKnobLeft - 1; ++x) {
      EXPECT_EQ(f.pixel(x, y) == colors::kBlack, tick) << x << "," << y;
    }
    // An empty first column shows that no label runs off the left edge.
    EXPECT_EQ(f.pixel(0, y), ground) << y;
    for (int x = kKnobLeft - 1; x < f.width(); ++x) {
      const Color c = f.pixel(x, y);
      EXPECT_TRUE(c == ground || c == slot) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace z9k
