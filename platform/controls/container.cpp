#include "platform/controls/container.h"

namespace z9k {

void Container::adopt(Control& child) {
  children_.push_back(&child);
  childAdded(child);
}

}  // namespace z9k
