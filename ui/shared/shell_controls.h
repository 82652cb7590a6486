// The controls of the main window's shell: top bar, page control with its
// pages, version panel, wait panel, lock panel and the hidden helpers.
#pragma once

#include <array>

#include "device/settings_model.h"
#include "platform/controls/controls.h"

namespace z9k {

struct ShellControls {
  GroupBox& topBar;
  Button& connectButton;  // its caption is the link state
  ComboBox& portList;
  Label& deviceIdTitle;
  ComboBox& deviceIdList;  // "1".."255"
  Label& portLamp;         // coloured by the port state; never shown
  PageControl& pageControl;
  TabSheet& gainPage;
  TabSheet& delaysPage;
  TabSheet& limitersPage;
  std::array<TabSheet*, kChannels> channelPages;  // In A..In D, then Out 1..Out 8
  TabSheet& routePage;
  TabSheet& viewPage;
  TabSheet& systemPage;
  Panel& versionPanel;
  Label& versionLabel;
  Panel& waitPanel;
  Picture& waitPicture;
  Label& waitTitle;
  ProgressBar& waitProgress;
  Label& waitText;
  GroupBox& lockPanel;
  Memo& programFileMemo;      // the lines a program file save writes and a load reads
  ComboBox& comparePortList;  // a second port listing, for comparison

  // Channel 0..11.
  TabSheet& channelPage(int channel) const { return *channelPages.at(std::size_t(channel)); }
};

// Makes the shell's controls on the form's window, stacked so that the version,
// wait and lock panels lie over the page control.
ShellControls createShellControls(Form& form);

}  // namespace z9k
