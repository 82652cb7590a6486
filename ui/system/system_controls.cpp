#include "ui/system/system_controls.h"

#include <string>
#include <vector>

#include "platform/controls/utf8.h"

namespace z9k {

namespace {

std::vector<std::string> slotItems() {
  std::vector<std::string> items;
  for (int k = 1; k <= kPresets; ++k) items.push_back("User define " + std::to_string(k) + ":");
  return items;
}

std::string latin1(std::string_view raw) {
  std::string out;
  for (char ch : raw) out += utf8::fromLatin1(static_cast<unsigned char>(ch));
  return out;
}

}  // namespace

SystemControls createSystemControls(Form& form) {
  auto& page = form.get<TabSheet>("TabSheet17");
  ComboBox& store = form.add<ComboBox>("RzComboBox131", page, {112, 40, 145, 21});
  store.setItems(slotItems());
  store.setItemIndex(0);
  Edit& name = form.add<Edit>("RzEdit265", page, {112, 72, 145, 21});
  name.setMaxLength(20);
  ComboBox& load = form.add<ComboBox>("RzComboBox132", page, {112, 160, 145, 21});
  load.setItems(slotItems());
  load.setItemIndex(0);
  Label& last = form.add<Label>("lbl2", page, {112, 192, 145, 14});
  SystemControls c{store, load, last, name};
  return c;
}

void RzComboBox131Change(SystemControls& c, const DeviceSettings& s) {
  const int k = c.RzComboBox131.itemIndex();
  if (k < 0 || k >= kPresets) return;
  c.RzEdit265.setText(latin1(utf8::untilNul(s.PresetName[std::size_t(k)])));
}

}  // namespace z9k
