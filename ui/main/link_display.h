// The window's side of the device link: turns the link's reports into the
// connect button's caption, the link choices' enabled states, the port lamp,
// the meters' positions, the version caption and the program lists' items.
#pragma once

#include <array>

#include "device/link/link_events.h"
#include "platform/controls/controls.h"

namespace z9k {

class MainWindow;

namespace link_text {
inline constexpr const char* kClosed = "Disconnect";  // the caption while no link is open
inline constexpr const char* kOpen = "Connect";
inline constexpr const char* kVersionPrefix = "Z9K Version ";
}  // namespace link_text

// The meter position a level byte shows; -1 leaves the meter where it is.
int meterPosition(int level);

class LinkDisplay final : public LinkEvents {
 public:
  // The window must have made its shell, its pages and its System page.
  explicit LinkDisplay(MainWindow& window);
  LinkDisplay(const LinkDisplay&) = delete;
  LinkDisplay& operator=(const LinkDisplay&) = delete;

  void linkStateChanged(bool open) override;
  void linkChoiceEnabled(bool enabled) override;
  void portStateSampled(bool portOpen) override;
  void portsListed(const std::optional<std::vector<std::string>>& names) override;
  bool portsChanged(const std::optional<std::vector<std::string>>& names) override;
  int chosenPort() const override { return portList_.itemIndex(); }

  void waitStarted(bool withLinkChoice) override;
  void waitEnded(bool withLinkChoice) override;
  void progressChanged(int percent) override { waitProgress_.setPercent(percent); }
  void endProgram() override;

  void versionReceived(const std::string& version) override;
  void levelsReceived(const std::array<int, kChannels>& levels) override;
  void deviceLocked() override;
  void deviceUnlocked() override;

  void programDecoded() override;
  void programCodesJoined() override;
  void lastProgramChanged(const std::string& caption) override;
  void presetNamesReceived(const std::array<std::string, kPresets>& names) override;

  void programForFileReceived(const std::string& replyHex) override;
  void programDumpReceived(std::string_view dump) override { programFileMemo_.add(dump); }
  void allProgramsReceived() override;

 private:
  MainWindow& window_;
  Button& connectButton_;
  ComboBox& portList_;
  ComboBox& deviceIdList_;
  ComboBox& comparePortList_;
  Label& portLamp_;
  ProgressBar& waitProgress_;
  Label& versionLabel_;
  Memo& programFileMemo_;
  std::array<LedBar*, kChannels> levelMeters_;
  ComboBox& storeList_;
  ComboBox& recallList_;
  Label& lastProgramLabel_;
};

}  // namespace z9k
