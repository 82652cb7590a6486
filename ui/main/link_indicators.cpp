/*
 * Creates one invisible label inside a group box found by name, which must therefore exist first.
 */
#include "ui/main/link_indicators.h"

#include "platform/controls/controls.h"

namespace z9k {

void createLinkIndicators(Form& form) {
  auto& lamp = form.add<Label>("Label2", form.get<GroupBox>("RzGroupBox56"), {1010, 8, 40, 14});
  lamp.setCaption("Label2");
  lamp.setVisible(false);
}

}  // namespace z9k
