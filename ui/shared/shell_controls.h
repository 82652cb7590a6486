// The controls of the main window's shell: top bar, page control with its
// pages, version panel, wait panel, lock panel and the hidden helpers.
#pragma once

#include <array>

#include "platform/controls/controls.h"

namespace z9k {

inline constexpr int kTabSheets = 18;

struct ShellControls {
  GroupBox& RzGroupBox56;  // top bar
  Button& RzButton25;      // connect toggle; its caption is the link state
  ComboBox& RzComboBox1;   // serial ports
  Label& Label4;
  ComboBox& RzComboBox2;  // device id "1".."255"
  PageControl& RzPageControl1;
  std::array<z9k::TabSheet*, kTabSheets + 1> TabSheets{};  // TabSheets[n] is TabSheet<n>, 1..18
  Panel& Panel13;                                          // version panel
  Label& Label5;
  Panel& RzPanel1;  // wait panel
  Picture& Image71;
  Label& Label7;
  ProgressBar& RzProgressBar2;
  Label& Label6;
  GroupBox& RzGroupBox67;  // lock panel
  Memo& RzMemo1;
  ComboBox& RzComboBox133;  // second port listing, for comparison
};

// Makes the shell's controls on the form's window, stacked so that the version,
// wait and lock panels lie over the page control.
ShellControls createShellControls(Form& form);

}  // namespace z9k
