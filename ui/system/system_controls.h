// The System page's controls that the device link fills: the two program lists,
// the last-program label and the name field of "Save To Device".
#pragma once

#include "device/settings_model.h"
#include "platform/controls/controls.h"

namespace z9k {

struct SystemControls {
  ComboBox& RzComboBox131;  // "Save To Device" slot
  ComboBox& RzComboBox132;  // "Load From Device" slot
  Label& lbl2;
  Edit& RzEdit265;  // the name to store
};

// Made on the System page, TabSheet17.
SystemControls createSystemControls(Form& form);

// Puts the chosen slot's preset name into the name field, and nothing else.
void RzComboBox131Change(SystemControls& c, const DeviceSettings& s);

}  // namespace z9k
