// The controls of the main window's shell: top bar, page control with its
// pages, version panel, wait panel, lock panel and the hidden helpers.
#pragma once

#include <array>

#include "platform/controls/controls.h"

namespace z9k {

inline constexpr int kTabSheets = 18;

struct ShellControls {
  GroupBox& topBar;
  Button& connectButton;  // its caption is the link state
  ComboBox& portList;
  Label& Label4;
  ComboBox& deviceIdList;  // "1".."255"
  Label& portLamp;         // coloured by the port state; never shown
  PageControl& pageControl;
  std::array<z9k::TabSheet*, kTabSheets + 1> TabSheets{};  // TabSheets[n] is TabSheet<n>, 1..18
  Panel& Panel13;                                          // version panel
  Label& versionLabel;
  Panel& waitPanel;
  Picture& Image71;
  Label& Label7;
  ProgressBar& waitProgress;
  Label& Label6;
  GroupBox& RzGroupBox67;     // lock panel
  Memo& programFileMemo;      // the lines a program file save writes and a load reads
  ComboBox& comparePortList;  // a second port listing, for comparison
};

// Makes the shell's controls on the form's window, stacked so that the version,
// wait and lock panels lie over the page control.
ShellControls createShellControls(Form& form);

}  // namespace z9k
