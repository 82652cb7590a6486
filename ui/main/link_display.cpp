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

int MeterPosition(int level) {
  for (const MeterStep& s : kMeterMap) {
    if (s.level == level) return s.position;
  }
  return -1;
}

LinkDisplay::LinkDisplay(MainWindow& window)
    : window_(window),
      connectButton(window.shell().connectButton),
      portList(window.shell().portList),
      deviceIdList(window.shell().deviceIdList),
      comparePortList(window.shell().comparePortList),
      portLamp(window.shell().portLamp),
      waitProgress(window.shell().waitProgress),
      versionLabel(window.shell().versionLabel),
      programFileMemo(window.shell().programFileMemo),
      levelMeters(meters(window.pages().limiters)),
      storeList(window.system().storeList),
      recallList(window.system().recallList),
      lastProgramLabel(window.system().lastProgramLabel) {}

void LinkDisplay::linkStateChanged(bool open) {
  connectButton.setCaption(open ? link_text::kOpen : link_text::kClosed);
}

// The port list goes first: disabling the focused one moves the focus on.
void LinkDisplay::linkChoiceEnabled(bool enabled) {
  portList.setEnabled(enabled);
  deviceIdList.setEnabled(enabled);
}

void LinkDisplay::portStateSampled(bool portOpen) {
  Font f = portLamp.font();
  f.color = portOpen ? rgb(0, 125, 0) : rgb(255, 0, 0);
  portLamp.setFont(f);
}

void LinkDisplay::portsListed(const std::optional<std::vector<std::string>>& names) {
  if (names) portList.setItems(*names);
  portList.setItemIndex(portList.count() - 1);
}

bool LinkDisplay::portsChanged(const std::optional<std::vector<std::string>>& names) {
  if (names) comparePortList.setItems(*names);
  return comparePortList.items() != portList.items();
}

void LinkDisplay::waitStarted(bool withLinkChoice) {
  window_.ShowWaitPanel(withLinkChoice);
}

void LinkDisplay::waitEnded(bool withLinkChoice) {
  window_.HideWaitPanel(withLinkChoice);
}

void LinkDisplay::endProgram() {
  window_.Close();
}

void LinkDisplay::versionReceived(const std::string& version) {
  versionLabel.setCaption(link_text::kVersionPrefix + version);
}

void LinkDisplay::levelsReceived(const std::array<int, kChannels>& levels) {
  for (std::size_t ch = 0; ch < levels.size(); ++ch) {
    const int position = MeterPosition(levels[ch]);
    if (position >= 0) levelMeters[ch]->setPosition(position);
  }
}

void LinkDisplay::deviceLocked() {
  window_.ShowLockScreen();
}

void LinkDisplay::deviceUnlocked() {
  window_.HideLockScreen();
}

void LinkDisplay::programDecoded() {
  window_.RefreshControlsFirstHalf();
}

void LinkDisplay::programCodesJoined() {
  window_.RefreshControlsSecondHalf();
}

void LinkDisplay::lastProgramChanged(const std::string& caption) {
  lastProgramLabel.setCaption(caption);
}

void LinkDisplay::presetNamesReceived(const std::array<std::string, kPresets>& names) {
  std::vector<std::string> items;
  for (std::size_t k = 0; k < names.size(); ++k) {
    items.push_back("User define " + std::to_string(k + 1) + ":" + names[k]);
  }
  recallList.setItems(items);
  recallList.setItemIndex(0);
  storeList.setItemIndex(0);
  window_.storeSlotChanged();
}

void LinkDisplay::programForFileReceived(const std::string& replyHex) {
  window_.SaveProgramFile(replyHex);
}

void LinkDisplay::allProgramsReceived() {
  window_.SaveAllProgramsFile();
}

}  // namespace z9k
