#include "ui/system/lock_screen.h"

namespace z9k {

LockScreen::LockScreen(Form& form)
    : RzGroupBox67(form.get<GroupBox>("RzGroupBox67")),
      RzPanel1(form.get<Panel>("waitPanel")),
      RzPageControl1(form.get<PageControl>("pageControl")),
      RzGroupBox56(form.get<GroupBox>("topBar")),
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
