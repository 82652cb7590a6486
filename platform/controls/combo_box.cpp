/*
 * Keeps the items and the selected position in step and notifies the view after a change; only
 * userSelect goes on to run a handler.
 */
#include "platform/controls/combo_box.h"

#include "platform/text/utf8.h"

namespace z9k {

void ComboBox::setItems(const std::vector<std::string>& items) {
  items_.clear();
  for (const std::string& s : items) items_.emplace_back(utf8::untilNul(s));
  // The old position could lie past the new list, and text() indexes without a range check.
  itemIndex_ = -1;
  notifyView();
}

void ComboBox::addItem(std::string_view text) {
  items_.emplace_back(utf8::untilNul(text));
  notifyView();
}

void ComboBox::setItemText(int i, std::string_view text) {
  items_.at(std::size_t(i)) = utf8::untilNul(text);
  notifyView();
}

void ComboBox::setItemIndex(int i) {
  // With three items, 3 and -5 both become -1.
  if (i < 0 || i >= count()) i = -1;
  if (i == itemIndex_) return;
  itemIndex_ = i;
  notifyView();
}

std::string ComboBox::text() const {
  return itemIndex_ < 0 ? std::string() : items_[std::size_t(itemIndex_)];
}

void ComboBox::userSelect(int i) {
  if (!reachable() || i < 0 || i >= count() || i == itemIndex_) return;
  itemIndex_ = i;
  notifyView();
  runHandler(onChange, this);
}

}  // namespace z9k
