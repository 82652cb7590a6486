#include "ui/main/link_indicators.h"

#include <string>

#include "platform/controls/controls.h"

namespace z9k {

void createLinkIndicators(Form& form) {
  auto& page = form.get<TabSheet>("TabSheet3");
  for (int i = 1; i <= 12; ++i) {
    const int left = i <= 8 ? 330 + 88 * (i - 1) : 40 + 70 * (i - 9);
    LedBar& meter = form.add<LedBar>("iLedBar" + std::to_string(i), page, {left, 250, 18, 235});
    // Out 7, Out 8 and In D are not part of this edition.
    if (i == 7 || i == 8 || i == 12) meter.setVisible(false);
  }
  auto& lamp = form.add<Label>("Label2", form.get<GroupBox>("RzGroupBox56"), {1010, 8, 40, 14});
  lamp.setCaption("Label2");
  lamp.setVisible(false);
}

}  // namespace z9k
