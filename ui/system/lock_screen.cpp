/*
 * Swaps the lock panel with the pages, top bar and version panel; the controls are held by
 * reference, so they must outlive this object.
 */
#include "ui/system/lock_screen.h"

namespace z9k {

LockScreen::LockScreen(const ShellControls& shell)
    : lockPanel_(shell.lockPanel),
      waitPanel_(shell.waitPanel),
      pages_(shell.pageControl),
      topBar_(shell.topBar),
      versionPanel_(shell.versionPanel) {}

void LockScreen::show() {
  lockPanel_.setVisible(true);
  // hide() does not bring back a wait panel that was up.
  waitPanel_.setVisible(false);
  pages_.setVisible(false);
  topBar_.setVisible(false);
  versionPanel_.setVisible(false);
}

void LockScreen::hide() {
  lockPanel_.setVisible(false);
  pages_.setVisible(true);
  topBar_.setVisible(true);
  versionPanel_.setVisible(true);
}

}  // namespace z9k
