// A group box: a container with a caption; its visible and enabled flags mask
// its children's.
#pragma once

#include "platform/controls/container.h"

namespace z9k {

class GroupBox final : public Container {
 public:
  static constexpr ControlKind kKind = ControlKind::GroupBox;
  explicit GroupBox(const ControlInit& init) : Container(init, kKind) {}
};

}  // namespace z9k
