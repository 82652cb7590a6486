// A panel: a plain container; its visible and enabled flags mask its children's.
#pragma once

#include "platform/controls/container.h"

namespace z9k {

class Panel final : public Container {
 public:
  static constexpr ControlKind kKind = ControlKind::Panel;
  explicit Panel(const ControlInit& init) : Container(init, kKind) {}
};

}  // namespace z9k
