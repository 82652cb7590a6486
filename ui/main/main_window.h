// The main window: its shell (top bar, pages, version, wait and lock
// panels), its creation and layout, and the one path by which it closes.
#pragma once

#include <functional>
#include <memory>

#include "device/files/program_files.h"
#include "device/link/device_link.h"
#include "device/link/port_list_refill.h"
#include "device/settings_model.h"
#include "platform/controls/form.h"
#include "platform/dialogs/dialogs.h"
#include "platform/time/event_pump.h"
#include "ui/filters/filter_graphs.h"
#include "ui/main/link_display.h"
#include "ui/main/source_pictures.h"
#include "ui/shared/display_state.h"
#include "ui/shared/shell_controls.h"
#include "ui/system/lock_screen.h"
#include "ui/system/system_controls.h"
#include "ui/system/system_page.h"
#include "ui/system/system_timers.h"

namespace z9k {

class ChannelPages;

class MainWindow final {
 public:
  // The client area in the layout's coordinates; the outer width is 16 more.
  static constexpr int kClientWidth = 1114;
  static constexpr int kClientHeight = 616;
  static constexpr int kFrameWidth = 16;

  // Without a port factory the link opens real terminal devices.
  MainWindow(EventPump& pump, Dialogs& dialogs, PortLister listPorts,
             SerialLink::PortFactory makePort = {});
  // The link goes first: its port closes and its reader joins while every
  // control is still there.
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  Form& form() { return form_; }
  Model& model() { return model_; }
  DisplayState& display() { return display_; }
  EventPump& pump() { return pump_; }
  Dialogs& dialogs() { return dialogs_; }
  ShellControls& shell() { return shell_; }
  const SourcePictures& pictures() const { return pictures_; }
  FilterGraphs& filters() { return filters_; }
  ChannelPages& pages() { return *pages_; }

  // The start-up steps that need every control made: fonts, start values, the
  // first pictures and the port list. Called once, before the view shows the window.
  void prepareFirstShow();
  void resized(int outerWidth);

  void showWaitPanel(bool withTopBar);
  void hideWaitPanel(bool withTopBar);

  // Makes the page control show the page, as the Route page's buttons do.
  void showPage(TabSheet& page);

  // Ends the program: pauses return at once, no dialog shows any more, and the
  // view leaves its event loop once the handlers on the stack have unwound.
  void close();
  bool closing() const { return closing_; }
  std::function<void()> onClose;

  // The device link and the System page behind it.
  DeviceLink& link() { return *link_; }
  SystemControls& system() { return system_; }
  SystemTimers& systemTimers() { return systemTimers_; }
  ProgramFileDialogs& fileDialogs() { return fileDialogs_; }
  void showLockScreen() { lockScreen_.show(); }
  void hideLockScreen() { lockScreen_.hide(); }
  void refreshChannelControls();
  void refreshFilterControls();
  void saveProgramFile(const std::string& replyHex);
  // Load From PC's step that shows the file text it put into link.receiveHexBuffer.
  void applyProgramImageText();
  void saveAllProgramsFile();
  void storeSlotChanged() { z9k::storeSlotChanged(system_, model_.settings); }

 private:
  EventPump& pump_;
  Dialogs& dialogs_;
  PortLister listPorts_;
  Model model_;
  DisplayState display_;
  Form form_;
  ShellControls shell_;
  SourcePictures pictures_;
  FilterGraphs filters_;
  std::unique_ptr<ChannelPages> pages_;
  bool closing_ = false;
  SystemControls system_;
  SystemTimers systemTimers_;
  LockScreen lockScreen_;
  ProgramFileDialogs fileDialogs_;
  LinkDisplay linkDisplay_;
  std::unique_ptr<DeviceLink> link_;  // destroyed first, by the destructor
  // The System page's handlers; made once the link they use exists.
  std::unique_ptr<SystemPage> systemPage_;
};

}  // namespace z9k
