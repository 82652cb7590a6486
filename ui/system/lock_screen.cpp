#include "ui/system/lock_screen.h"

namespace z9k {

LockScreen::LockScreen(Form& form)
    : RzGroupBox67(form.get<GroupBox>("RzGroupBox67")),
      RzPanel1(form.get<Panel>("RzPanel1")),
      RzPageControl1(form.get<PageControl>("RzPageControl1")),
      RzGroupBox56(form.get<GroupBox>("RzGroupBox56")),
      Panel13(form.get<Panel>("Panel13")) {}

void LockScreen::ShowLockScreen() {
  RzGroupBox67.setVisible(true);
  RzPanel1.setVisible(false);
  RzPageControl1.setVisible(false);
  RzGroupBox56.setVisible(false);
  Panel13.setVisible(false);
}

void LockScreen::HideLockScreen() {
  RzGroupBox67.setVisible(false);
  RzPageControl1.setVisible(true);
  RzGroupBox56.setVisible(true);
  Panel13.setVisible(true);
}

}  // namespace z9k
