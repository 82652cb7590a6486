#include "ui/main/route_navigation.h"

#include <string>

#include "ui/main/main_window.h"

namespace z9k {

namespace {

struct NavigationRow {
  int firstButton, lastButton;
  int firstSheet;  // the sheet of the first button
  bool oneSheetEach;
};

// "Gain" and "Mute" show the gain page, "Delay" the delays page, "Limiter" the
// limiters page; "PEQ" and "XOver" each show their own channel's page.
constexpr NavigationRow kRows[] = {
    {38, 41, 1, false}, {66, 73, 1, false}, {46, 49, 2, false}, {58, 65, 2, false},
    {42, 45, 4, true},  {50, 57, 8, true},  {74, 81, 3, false},
};

}  // namespace

int NavigationSheet(int n) {
  for (const NavigationRow& r : kRows) {
    if (n >= r.firstButton && n <= r.lastButton) {
      return r.oneSheetEach ? r.firstSheet + (n - r.firstButton) : r.firstSheet;
    }
  }
  return 0;
}

void BindRouteNavigation(MainWindow& window) {
  for (const NavigationRow& r : kRows) {
    for (int n = r.firstButton; n <= r.lastButton; ++n) {
      const int sheet = NavigationSheet(n);
      window.form().get<Button>("RzButton" + std::to_string(n)).onClick =
          [&window, sheet](Control*) { window.ShowSheet(sheet); };
    }
  }
}

}  // namespace z9k
