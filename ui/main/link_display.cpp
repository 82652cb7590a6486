/*
 * Passes what happens on the device link to the window: port state, port names, meter levels,
 * preset names and received programs. Simple changes go straight to controls whose references are
 * taken once at construction, while larger ones such as the lock screen, the wait panel, file
 * saving and program refresh are handed to the window. It holds no device data of its own.
 */
#include "ui/main/link_display.h"

#include "platform/canvas/color.h"
#include "ui/main/channel_pages.h"
#include "ui/main/main_window.h"

namespace z9k {

namespace {

struct MeterStep {
  int level;
  int position;
};
// Only these exact levels have a position, and nothing is interpolated: 19 gives 28, while 20
// gives no match.
constexpr std::array<MeterStep, 11> kMeterMap{{{0, 0},
                                               {1, 8},
                                               {7, 20},
                                               {19, 28},
                                               {25, 42},
                                               {31, 50},
                                               {37, 62},
                                               {43, 70},
                                               {49, 82},
                                               {56, 90},
                                               {127, 100}}};

std::array<LedBar*, kChannels> meters(LimitersPage& page) {
  std::array<LedBar*, kChannels> out{};
  for (int ch = 0; ch < kChannels; ++ch) out[std::size_t(ch)] = &page.levelMeter(ch);
  return out;
}

}  // namespace

// The -1 for an unlisted level cannot be mistaken for a position, since the table's positions run
// from 0 to 100.
int meterPosition(int level) {
  for (const MeterStep& s : kMeterMap) {
    if (s.level == level) return s.position;
  }
  return -1;
}

// The window's shell, pages and system parts must exist before this object is built, and have to
// outlive it, because it keeps references and pointers to their controls.
LinkDisplay::LinkDisplay(MainWindow& window)
    : window_(window),
      connectButton_(window.shell().connectButton),
      portList_(window.shell().portList),
      deviceIdList_(window.shell().deviceIdList),
      comparePortList_(window.shell().comparePortList),
      portLamp_(window.shell().portLamp),
      waitProgress_(window.shell().waitProgress),
      versionLabel_(window.shell().versionLabel),
      programFileMemo_(window.shell().programFileMemo),
      levelMeters_(meters(window.pages().limiters)),
      storeList_(window.system().storeList),
      recallList_(window.system().recallList),
      lastProgramLabel_(window.system().lastProgramLabel) {}

void LinkDisplay::linkStateChanged(bool open) {
  connectButton_.setCaption(open ? link_text::kOpen : link_text::kClosed);
}

// The port list goes first: disabling the focused one moves the focus on.
void LinkDisplay::linkChoiceEnabled(bool enabled) {
  portList_.setEnabled(enabled);
  deviceIdList_.setEnabled(enabled);
}

void LinkDisplay::portStateSampled(bool portOpen) {
  // The colour is part of the font, so a copy is changed and set back, which keeps the lamp's
  // other font settings.
  Font f = portLamp_.font();
  f.color = portOpen ? rgb(0, 125, 0) : rgb(255, 0, 0);
  portLamp_.setFont(f);
}

// Without names the list keeps its entries. Either way the last entry becomes selected, and an
// empty list gets index -1, meaning no selection.
void LinkDisplay::portsListed(const std::optional<std::vector<std::string>>& names) {
  if (names) portList_.setItems(*names);
  portList_.setItemIndex(portList_.count() - 1);
}

// Fills a second list and compares it with the shown one, so checking for new ports leaves the
// user's list and selection alone. Without names, the entries from the previous check are
// compared.
bool LinkDisplay::portsChanged(const std::optional<std::vector<std::string>>& names) {
  if (names) comparePortList_.setItems(*names);
  return comparePortList_.items() != portList_.items();
}

void LinkDisplay::waitStarted(bool withLinkChoice) {
  window_.showWaitPanel(withLinkChoice);
}

void LinkDisplay::waitEnded(bool withLinkChoice) {
  window_.hideWaitPanel(withLinkChoice);
}

void LinkDisplay::endProgram() {
  window_.close();
}

void LinkDisplay::versionReceived(const std::string& version) {
  versionLabel_.setCaption(link_text::kVersionPrefix + version);
}

void LinkDisplay::levelsReceived(const std::array<int, kChannels>& levels) {
  for (std::size_t ch = 0; ch < levels.size(); ++ch) {
    const int position = meterPosition(levels[ch]);
    // A level without a position leaves the meter where it was.
    if (position >= 0) levelMeters_[ch]->setPosition(position);
  }
}

void LinkDisplay::deviceLocked() {
  window_.showLockScreen();
}

void LinkDisplay::deviceUnlocked() {
  window_.hideLockScreen();
}

// First half of the refresh after a program arrives; the EQ and crossover fields wait for
// programCodesJoined, as their codes are not ready yet.
void LinkDisplay::programDecoded() {
  window_.refreshChannelControls();
}

void LinkDisplay::programCodesJoined() {
  window_.refreshFilterControls();
}

void LinkDisplay::lastProgramChanged(const std::string& caption) {
  lastProgramLabel_.setCaption(caption);
}

void LinkDisplay::presetNamesReceived(const std::array<std::string, kPresets>& names) {
  std::vector<std::string> items;
  for (std::size_t k = 0; k < names.size(); ++k) {
    // Numbers shown count from 1, so the first name becomes "User define 1:" followed by the name.
    items.push_back("User define " + std::to_string(k + 1) + ":" + names[k]);
  }
  recallList_.setItems(items);
  recallList_.setItemIndex(0);
  storeList_.setItemIndex(0);
  // Called directly so that whatever depends on the store slot follows the return to the first
  // entry.
  window_.storeSlotChanged();
}

void LinkDisplay::programForFileReceived(const std::string& replyHex) {
  window_.saveProgramFile(replyHex);
}

void LinkDisplay::allProgramsReceived() {
  window_.saveAllProgramsFile();
}

}  // namespace z9k
