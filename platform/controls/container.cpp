/*
 * Keeps the same children in two lists, so moving one in the Tab sequence leaves the stacking
 * order alone.
 */
#include "platform/controls/container.h"

#include <algorithm>

namespace z9k {

void Container::adopt(Control& child) {
  children_.push_back(&child);
  tabList_.push_back(&child);
  childAdded(child);
}

int Container::tabPosition(const Control& child) const {
  auto it = std::find(tabList_.begin(), tabList_.end(), &child);
  return int(it - tabList_.begin());
}

void Container::moveInTabList(Control& child, int position) {
  auto it = std::find(tabList_.begin(), tabList_.end(), &child);
  if (it == tabList_.end()) return;
  tabList_.erase(it);
  // The range is taken after the removal, so position is the final index: moving A to 2 in A, B, C
  // gives B, C, A.
  position = std::clamp(position, 0, int(tabList_.size()));
  tabList_.insert(tabList_.begin() + position, &child);
}

}  // namespace z9k
