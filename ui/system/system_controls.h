// Typed references to every control of the System page and of the lock
// panel, built from the page's tables.
#pragma once

#include <array>
#include <cstddef>

#include "device/settings_model.h"
#include "platform/controls/controls.h"

namespace z9k {

// The copy groups' item boxes, in the order they are made: "Gain", "EQ",
// "Limiter", "Delay", "Route", "HLPF".
enum class CopyItem { Gain, Eq, Limiter, Delay, Route, Crossovers };

// One copy group: "Copy" source "To" target, the items to copy, "OK".
template <std::size_t N>
struct CopyGroupControls {
  ComboBox& source;
  ComboBox& target;
  std::array<CheckBox*, N> items{};
  Button& okButton;

  bool checked(CopyItem item) const { return items[std::size_t(item)]->checked(); }
};

struct SystemControls {
  // "Save To Device"
  ComboBox& storeList;    // slot to store into
  Edit& presetNameField;  // the name to store
  Button& storeButton;
  // "Load From Device"
  Label& lastProgramLabel;
  ComboBox& recallList;  // slot to recall
  RadioButton& unmuteOnRecall;
  RadioButton& muteOnRecall;
  Button& recallButton;
  // "Save To PC/Load From PC"
  Button& saveToPcButton;
  Button& loadFromPcButton;
  Button& saveAllToPcButton;    // "Save All Group"
  Button& loadAllFromPcButton;  // "Load All Group"
  // "Security"
  Edit& lockPasswordField;
  Button& lockButton;
  // The lock panel
  Edit& unlockPasswordField;
  Button& unlockButton;
  Button& exitButton;
  // "Input channel Copy" has no route nor crossovers; its limiter box is never shown.
  CopyGroupControls<4> inputCopy;
  CopyGroupControls<6> outputCopy;
};

// Made on the System page, and in the lock panel, which the shell has made.
SystemControls createSystemControls(Form& form, TabSheet& page, GroupBox& lockPanel);

// Puts the chosen slot's preset name into the name field, and nothing else.
void storeSlotChanged(SystemControls& c, const DeviceSettings& s);

}  // namespace z9k
