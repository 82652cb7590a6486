// The controls the device link reads and writes, found once by their layout
// names on the main window's form.
#pragma once

#include <array>

#include "platform/controls/controls.h"

namespace z9k {

inline constexpr int kLevelMeters = 12;

struct LinkControls {
  // Throws when a control is missing: the window must have made them all.
  explicit LinkControls(Form& form);

  Button& RzButton25;
  ComboBox& RzComboBox1;
  ComboBox& RzComboBox2;
  ComboBox& RzComboBox133;
  GroupBox& RzGroupBox56;
  PageControl& RzPageControl1;
  Panel& RzPanel1;
  ProgressBar& RzProgressBar2;
  Label& Label5;
  Label& Label2;
  Memo& RzMemo1;
  ComboBox& RzComboBox131;
  ComboBox& RzComboBox132;
  Label& lbl2;
  std::array<LedBar*, kLevelMeters> iLedBar{};  // iLedBar[0] is iLedBar1
};

}  // namespace z9k
