/*
 * Builds the controls of the system page and of the lock panel and hands back the ones other code
 * works with. Small helpers create a control, caption or fill it and return it by reference, and
 * createSystemControls places them group by group. No handlers are bound here; classes such as
 * PresetTransfers and SecurityLock attach theirs to the returned set. List positions carry
 * meaning: handlers use an item's index as the slot number, so the order of items must be kept.
 */
#include "ui/system/system_controls.h"

#include <string>
#include <vector>

#include "device/codec/cp936_text.h"
#include "platform/text/utf8.h"
#include "ui/system/field_text.h"

namespace z9k {

namespace {

// Numbers run from first to first + count - 1: "User define " with 1 and 3 gives "User define 1:",
// "User define 2:" and "User define 3:".
std::vector<std::string> slotItems(const char* prefix, int first, int count) {
  std::vector<std::string> items;
  for (int k = first; k < first + count; ++k) items.push_back(prefix + std::to_string(k) + ":");
  return items;
}

// Counts from 1 and adds no colon, so "In" with 3 gives In1, In2 and In3, at indexes 0 to 2.
std::vector<std::string> channelItems(const char* prefix, int count) {
  std::vector<std::string> items;
  for (int k = 1; k <= count; ++k) items.push_back(prefix + std::to_string(k));
  return items;
}

// Returns the control in its own type, so creating, captioning and binding to a reference fit in
// one expression.
template <class T>
T& captioned(T& c, const char* caption) {
  c.setCaption(caption);
  return c;
}

GroupBox& group(Form& form, const char* name, Container& page, Rect r, const char* caption) {
  return captioned(form.add<GroupBox>(name, page, r), caption);
}

Label& label(Form& form, const char* name, Container& parent, Rect r, const char* caption) {
  return captioned(form.add<Label>(name, parent, r), caption);
}

Button& button(Form& form, const char* name, Container& parent, Rect r, const char* caption) {
  return captioned(form.add<Button>(name, parent, r), caption);
}

ComboBox& list(Form& form, const char* name, Container& parent, Rect r,
               const std::vector<std::string>& items) {
  ComboBox& c = form.add<ComboBox>(name, parent, r);
  c.setItems(items);
  // Selects the first item once the items are in, so a handler reading itemIndex finds a valid
  // slot even if the user never touched the list.
  c.setItemIndex(0);
  return c;
}

Edit& password(Form& form, const char* name, Container& parent, Rect r) {
  Edit& e = form.add<Edit>(name, parent, r);
  // Agrees with the lock code, which accepts a password of exactly six characters; a shorter limit
  // here would make every password fail that check.
  e.setMaxLength(6);
  e.setCharset(passwordCharset());
  e.setPasswordChar('*');
  return e;
}

// A box's position in the table below is also its index in a group's items, which callers address
// by CopyItem, so the table and that enumeration must keep the same order.
struct ItemBox {
  const char* caption;
  Rect rect;
};

// The copy groups' item boxes, wide enough for the caption beside the box;
// the input group's third box is never shown.
constexpr ItemBox kItemBoxes[] = {
    {"Gain", {8, 91, 60, 17}},   {"EQ", {74, 91, 55, 17}},     {"Limiter", {136, 91, 70, 17}},
    {"Delay", {8, 123, 60, 17}}, {"Route", {74, 123, 60, 17}}, {"HLPF", {136, 123, 60, 17}},
};

// One copy group: "Copy" source "To" target, "OK", then the item boxes, each
// control named from the group's name.
template <std::size_t N>
CopyGroupControls<N> copyGroup(Form& form, GroupBox& g, const std::string& name,
                               const std::vector<std::string>& channels) {
  // Each name is a temporary string that lives until the end of the full expression, long enough
  // for the call that takes its c_str().
  auto n = [&name](const char* role) { return name + "." + role; };
  label(form, n("sourceTitle").c_str(), g, {9, 27, 30, 14}, "Copy");
  ComboBox& source = list(form, n("source").c_str(), g, {43, 24, 64, 21}, channels);
  label(form, n("targetTitle").c_str(), g, {117, 27, 20, 14}, "To");
  ComboBox& target = list(form, n("target").c_str(), g, {144, 24, 73, 21}, channels);
  label(form, n("itemsTitle").c_str(), g, {9, 62, 100, 14}, "Items to copy:");
  Button& ok = button(form, n("okButton").c_str(), g, {8, 155, 41, 22}, "OK");
  CopyGroupControls<N> c{source, target, {}, ok};
  // A group takes the first N boxes: four give Gain, EQ, Limiter and Delay, six add Route and
  // HLPF. N must not exceed the six entries of the table.
  for (std::size_t i = 0; i < N; ++i) {
    const ItemBox& b = kItemBoxes[i];
    const std::string itemName = name + ".items[" + std::to_string(i) + "]";
    c.items[i] = &captioned(form.add<CheckBox>(itemName, g, b.rect), b.caption);
  }
  return c;
}

}  // namespace

SystemControls createSystemControls(Form& form, TabSheet& page, GroupBox& lockPanel) {
  GroupBox& save = group(form, "storeGroup", page, {12, 40, 300, 185}, "Save To Device");
  label(form, "storeSlotTitle", save, {16, 43, 90, 14}, "Save Group：");
  ComboBox& store =
      list(form, "storeList", save, {112, 40, 160, 21}, slotItems("User define ", 1, kPresets));
  label(form, "presetNameTitle", save, {16, 83, 90, 14}, "Name：");
  Edit& name = form.add<Edit>("presetNameField", save, {112, 80, 160, 21});
  name.setMaxLength(kNameBytes);
  name.setCharset(nameCharset());
  Button& storeOk = button(form, "storeButton", save, {112, 128, 41, 22}, "OK");

  GroupBox& load = group(form, "recallGroup", page, {370, 40, 300, 185}, "Load From Device");
  label(form, "lastProgramTitle", load, {16, 30, 110, 14}, "The last Program:");
  Label& last = label(form, "lastProgramLabel", load, {128, 30, 150, 14}, "User define 1");
  label(form, "recallSlotTitle", load, {16, 60, 90, 14}, "Load");
  // Indexes 0 to 14 are the user programs and 15 to 29 the factory ones, so "Factory Preset 1" is
  // recalled as slot 15. The user programs must come first, because a store rewrites the item here
  // that has the store list's index.
  std::vector<std::string> loadItems = slotItems("User define ", 1, 15);
  for (const std::string& s : slotItems("Factory Preset ", 1, 15)) loadItems.push_back(s);
  ComboBox& recall = list(form, "recallList", load, {112, 57, 160, 21}, loadItems);
  auto& unmute = captioned(form.add<RadioButton>("unmuteOnRecall", load, {16, 92, 160, 17}),
                           "Unmute All Outputs");
  // Marks the button only; the handlers that write muteAllOnRecall are bound later, so the
  // setting's starting value has to agree with this choice.
  unmute.setChecked(true);
  auto& mute = captioned(form.add<RadioButton>("muteOnRecall", load, {16, 116, 160, 17}),
                         "Mute All Outputs");
  Button& recallOk = button(form, "recallButton", load, {112, 148, 41, 22}, "OK");

  GroupBox& files =
      group(form, "pcFilesGroup", page, {728, 40, 300, 185}, "Save To PC/Load From PC");
  Button& saveToPc = button(form, "saveToPcButton", files, {30, 45, 105, 30}, "Save To PC");
  Button& loadFromPc = button(form, "loadFromPcButton", files, {165, 45, 105, 30}, "Load From PC");
  Button& saveAll = button(form, "saveAllToPcButton", files, {30, 110, 105, 30}, "Save All Group");
  Button& loadAll =
      button(form, "loadAllFromPcButton", files, {165, 110, 105, 30}, "Load All Group");

  GroupBox& in = group(form, "inputCopyGroup", page, {12, 271, 300, 185}, "Input channel Copy");
  CopyGroupControls<4> inCopy = copyGroup<4>(form, in, "inputCopy", channelItems("In", 3));
  // The box is hidden rather than left out, so that "Delay" keeps index 3 in both copy groups.
  inCopy.items[std::size_t(CopyItem::Limiter)]->setVisible(false);
  // The input group has no fourth column: "Delay" stands where "Limiter" would.
  inCopy.items[std::size_t(CopyItem::Delay)]->setRect({136, 91, 60, 17});

  GroupBox& security = group(form, "securityGroup", page, {370, 271, 300, 185}, "Security");
  label(form, "lockPasswordTitle", security, {30, 60, 60, 14}, "Password");
  Edit& lockPassword = password(form, "lockPasswordField", security, {100, 57, 130, 21});
  Button& lock = button(form, "lockButton", security, {100, 100, 41, 22}, "Lock");
  // Tab passes over the button; Enter in the password field runs the same lock.
  lock.setTabStop(false);
  GroupBox& advance = group(form, "advanceGroup", security, {8, 130, 280, 48}, "Advance Option");
  advance.setVisible(false);
  button(form, "advanceButton", advance, {10, 18, 75, 22}, "Advance").setTabStop(false);

  GroupBox& out = group(form, "outputCopyGroup", page, {728, 271, 300, 185}, "Output channel Copy");
  CopyGroupControls<6> outCopy = copyGroup<6>(form, out, "outputCopy", channelItems("Out", 6));

  label(form, "unlockPasswordTitle", lockPanel, {30, 45, 60, 14}, "Password");
  // Made by the same helper as the lock field, so both fields take the same characters and length,
  // and a password that could be typed to lock can be typed to unlock.
  Edit& unlockPassword = password(form, "unlockPasswordField", lockPanel, {100, 42, 150, 21});
  Button& unlock = button(form, "unlockButton", lockPanel, {270, 42, 41, 22}, "OK");
  Button& exit = button(form, "exitButton", lockPanel, {270, 76, 41, 22}, "exit");

  // The values are matched to the members by position. Swapping two of the same type, such as two
  // buttons, would still compile and bind handlers to the wrong control.
  return SystemControls{store,          name,     storeOk,    last,    recall,  unmute,       mute,
                        recallOk,       saveToPc, loadFromPc, saveAll, loadAll, lockPassword, lock,
                        unlockPassword, unlock,   exit,       inCopy,  outCopy};
}

// Replaces whatever the name field holds with the chosen slot's stored name, including text typed
// but not yet stored. With no selection, index -1, the field stays as it is.
void storeSlotChanged(SystemControls& c, const DeviceSettings& s) {
  const int k = c.storeList.itemIndex();
  if (k < 0 || k >= kPresets) return;
  // The stored bytes are cut at the first NUL before decoding, just as the store does when it
  // looks up the old name, so both work from the same text.
  c.presetNameField.setText(codec::decodeCp936(utf8::untilNul(s.presetName[std::size_t(k)])).text);
}

}  // namespace z9k
