// The System page's controls in their groups (programs in the processor, PC
// files, channel copy, security) and the lock panel's fields and buttons.
#pragma once

#include <array>

#include "device/settings_model.h"
#include "platform/controls/controls.h"

namespace z9k {

struct SystemControls {
  // "Save To Device"
  ComboBox& RzComboBox131;  // slot to store into
  Edit& RzEdit265;          // the name to store
  Button& RzButton82;
  // "Load From Device"
  Label& lbl2;                   // the last program
  ComboBox& RzComboBox132;       // slot to recall
  RadioButton& RzRadioButton11;  // "Unmute All Outputs"
  RadioButton& RzRadioButton12;  // "Mute All Outputs"
  Button& RzButton86;
  // "Security"
  Edit& RzEdit267;
  Button& RzButton87;
  // The lock panel
  Edit& RzEdit266;
  Button& RzButton126;
  Button& RzButton197;
  // "Input channel Copy": source, target, then "Gain", "EQ", "Limiter", "Delay"
  ComboBox& RzComboBox149;
  ComboBox& RzComboBox150;
  std::array<CheckBox*, 4> inputItems{};  // RzCheckBox73..76
  Button& RzButton89;
  // "Output channel Copy": "Gain", "EQ", "Limiter", "Delay", "Route", "HLPF"
  ComboBox& RzComboBox151;
  ComboBox& RzComboBox152;
  std::array<CheckBox*, 6> outputItems{};  // RzCheckBox77..82
  Button& RzButton90;
};

// Made on the System page, TabSheet17, and in the lock panel RzGroupBox67,
// which the shell has made.
SystemControls createSystemControls(Form& form);

// Puts the chosen slot's preset name into the name field, and nothing else.
void RzComboBox131Change(SystemControls& c, const DeviceSettings& s);

}  // namespace z9k
