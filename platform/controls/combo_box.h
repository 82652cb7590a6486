// A drop-down list without typing: items, the selected position (-1 for none),
// and onChange, which only a selection by the user runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/control.h"

namespace z9k {

class ComboBox final : public Control {
 public:
  static constexpr ControlKind kKind = ControlKind::ComboBox;
  explicit ComboBox(const ControlInit& init) : Control(init, kKind) {}

  int count() const { return int(items_.size()); }
  const std::vector<std::string>& items() const { return items_; }
  // Throws std::out_of_range outside the items.
  const std::string& item(int i) const { return items_.at(std::size_t(i)); }

  // Item texts end at their first zero byte. Replacing the items (and clearing
  // them) leaves nothing selected; adding or renaming one keeps the selection.
  void setItems(const std::vector<std::string>& items);
  void addItem(std::string_view text);
  void clear() { setItems({}); }
  void setItemText(int i, std::string_view text);  // throws std::out_of_range

  int itemIndex() const { return itemIndex_; }
  // From code: runs no handler; a position outside the items selects nothing.
  void setItemIndex(int i);
  // The selected item's text, empty when nothing is selected.
  std::string text() const;

  Handler onChange;

  // The user picked item i from the list; onChange runs when the selection changed.
  void userSelect(int i);

 private:
  std::vector<std::string> items_;
  int itemIndex_ = -1;
};

}  // namespace z9k
