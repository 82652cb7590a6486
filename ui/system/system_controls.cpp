#include "ui/system/system_controls.h"

#include <string>
#include <vector>

#include "device/codec/cp936_text.h"
#include "platform/text/utf8.h"
#include "ui/system/field_text.h"

namespace z9k {

namespace {

std::vector<std::string> slotItems(const char* prefix, int first, int count) {
  std::vector<std::string> items;
  for (int k = first; k < first + count; ++k) items.push_back(prefix + std::to_string(k) + ":");
  return items;
}

std::vector<std::string> channelItems(const char* prefix, int count) {
  std::vector<std::string> items;
  for (int k = 1; k <= count; ++k) items.push_back(prefix + std::to_string(k));
  return items;
}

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
  c.setItemIndex(0);
  return c;
}

Edit& password(Form& form, const char* name, Container& parent, Rect r) {
  Edit& e = form.add<Edit>(name, parent, r);
  e.setMaxLength(6);
  e.setCharset(PasswordCharset());
  e.setPasswordChar('*');
  return e;
}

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

template <std::size_t N>
std::array<CheckBox*, N> itemBoxes(Form& form, Container& parent, int firstNumber) {
  std::array<CheckBox*, N> boxes{};
  for (std::size_t i = 0; i < N; ++i) {
    const ItemBox& b = kItemBoxes[i];
    boxes[i] = &captioned(
        form.add<CheckBox>("RzCheckBox" + std::to_string(firstNumber + int(i)), parent, b.rect),
        b.caption);
  }
  return boxes;
}

// One copy group: "Copy" source "To" target, the item boxes, "OK". Controls are
// numbered from the group's first label, list, box and button.
struct CopyGroup {
  ComboBox* source;
  ComboBox* target;
  Button* ok;
};

CopyGroup copyGroup(Form& form, GroupBox& g, int firstLabel, int firstList, int okNumber,
                    const std::vector<std::string>& channels) {
  auto n = [](const char* prefix, int k) { return std::string(prefix) + std::to_string(k); };
  label(form, n("RzLabel", firstLabel).c_str(), g, {9, 27, 30, 14}, "Copy");
  ComboBox& source = list(form, n("RzComboBox", firstList).c_str(), g, {43, 24, 64, 21}, channels);
  label(form, n("RzLabel", firstLabel + 1).c_str(), g, {117, 27, 20, 14}, "To");
  ComboBox& target =
      list(form, n("RzComboBox", firstList + 1).c_str(), g, {144, 24, 73, 21}, channels);
  label(form, n("RzLabel", firstLabel + 2).c_str(), g, {9, 62, 100, 14}, "Items to copy:");
  Button& ok = button(form, n("RzButton", okNumber).c_str(), g, {8, 155, 41, 22}, "OK");
  return {&source, &target, &ok};
}

}  // namespace

SystemControls createSystemControls(Form& form) {
  auto& page = form.get<TabSheet>("TabSheet17");

  GroupBox& save = group(form, "RzGroupBox52", page, {12, 40, 300, 185}, "Save To Device");
  label(form, "RzLabel270", save, {16, 43, 90, 14}, "Save Group：");
  ComboBox& store =
      list(form, "RzComboBox131", save, {112, 40, 160, 21}, slotItems("User define ", 1, kPresets));
  label(form, "RzLabel281", save, {16, 83, 90, 14}, "Name：");
  Edit& name = form.add<Edit>("RzEdit265", save, {112, 80, 160, 21});
  name.setMaxLength(kNameBytes);
  name.setCharset(NameCharset());
  Button& storeOk = button(form, "RzButton82", save, {112, 128, 41, 22}, "OK");

  GroupBox& load = group(form, "RzGroupBox53", page, {370, 40, 300, 185}, "Load From Device");
  label(form, "lbl1", load, {16, 30, 110, 14}, "The last Program:");
  Label& last = label(form, "lbl2", load, {128, 30, 150, 14}, "User define 1");
  label(form, "RzLabel272", load, {16, 60, 90, 14}, "Load");
  std::vector<std::string> loadItems = slotItems("User define ", 1, 15);
  for (const std::string& s : slotItems("Factory Preset ", 1, 15)) loadItems.push_back(s);
  ComboBox& recall = list(form, "RzComboBox132", load, {112, 57, 160, 21}, loadItems);
  auto& unmute = captioned(form.add<RadioButton>("RzRadioButton11", load, {16, 92, 160, 17}),
                           "Unmute All Outputs");
  unmute.setChecked(true);
  auto& mute = captioned(form.add<RadioButton>("RzRadioButton12", load, {16, 116, 160, 17}),
                         "Mute All Outputs");
  Button& recallOk = button(form, "RzButton86", load, {112, 148, 41, 22}, "OK");

  GroupBox& files =
      group(form, "RzGroupBox50", page, {728, 40, 300, 185}, "Save To PC/Load From PC");
  button(form, "RzButton84", files, {30, 45, 105, 30}, "Save To PC");
  button(form, "RzButton85", files, {165, 45, 105, 30}, "Load From PC");
  button(form, "btn4", files, {30, 110, 105, 30}, "Save All Group");
  button(form, "btn5", files, {165, 110, 105, 30}, "Load All Group");

  GroupBox& in = group(form, "RzGroupBox54", page, {12, 271, 300, 185}, "Input channel Copy");
  CopyGroup inCopy = copyGroup(form, in, 274, 149, 89, channelItems("In", 3));
  std::array<CheckBox*, 4> inItems = itemBoxes<4>(form, in, 73);
  inItems[2]->setVisible(false);
  // The input group has no fourth column: "Delay" stands where "Limiter" would.
  inItems[3]->setRect({136, 91, 60, 17});

  GroupBox& security = group(form, "RzGroupBox51", page, {370, 271, 300, 185}, "Security");
  label(form, "RzLabel273", security, {30, 60, 60, 14}, "Password");
  Edit& lockPassword = password(form, "RzEdit267", security, {100, 57, 130, 21});
  Button& lock = button(form, "RzButton87", security, {100, 100, 41, 22}, "Lock");
  lock.setTabStop(false);
  GroupBox& advance = group(form, "grp1", security, {8, 130, 280, 48}, "Advance Option");
  advance.setVisible(false);
  button(form, "btn3", advance, {10, 18, 75, 22}, "Advance").setTabStop(false);

  GroupBox& out = group(form, "RzGroupBox55", page, {728, 271, 300, 185}, "Output channel Copy");
  CopyGroup outCopy = copyGroup(form, out, 277, 151, 90, channelItems("Out", 6));
  std::array<CheckBox*, 6> outItems = itemBoxes<6>(form, out, 77);

  auto& panel = form.get<GroupBox>("RzGroupBox67");
  label(form, "RzLabel280", panel, {30, 45, 60, 14}, "Password");
  Edit& unlockPassword = password(form, "RzEdit266", panel, {100, 42, 150, 21});
  Button& unlock = button(form, "RzButton126", panel, {270, 42, 41, 22}, "OK");
  Button& exit = button(form, "RzButton197", panel, {270, 76, 41, 22}, "exit");

  return SystemControls{store,
                        name,
                        storeOk,
                        last,
                        recall,
                        unmute,
                        mute,
                        recallOk,
                        lockPassword,
                        lock,
                        unlockPassword,
                        unlock,
                        exit,
                        *inCopy.source,
                        *inCopy.target,
                        inItems,
                        *inCopy.ok,
                        *outCopy.source,
                        *outCopy.target,
                        outItems,
                        *outCopy.ok};
}

void RzComboBox131Change(SystemControls& c, const DeviceSettings& s) {
  const int k = c.RzComboBox131.itemIndex();
  if (k < 0 || k >= kPresets) return;
  c.RzEdit265.setText(codec::DecodeCp936(utf8::untilNul(s.PresetName[std::size_t(k)])).text);
}

}  // namespace z9k
