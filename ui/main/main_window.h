// The main window Form1: its shell (top bar, pages, version, wait and lock
// panels), its creation and layout, and the one path by which it closes.
#pragma once

#include <functional>

#include "device/link/port_list_refill.h"
#include "device/settings_model.h"
#include "platform/controls/form.h"
#include "platform/dialogs/dialogs.h"
#include "platform/time/event_pump.h"
#include "ui/filters/filter_graphs.h"
#include "ui/main/shell_controls.h"
#include "ui/main/source_pictures.h"

namespace z9k {

class MainWindow {
 public:
  // The client area in the layout's coordinates; the outer width is 16 more.
  static constexpr int kClientWidth = 1114;
  static constexpr int kClientHeight = 616;
  static constexpr int kFrameWidth = 16;

  MainWindow(EventPump& pump, Dialogs& dialogs, PortLister listPorts);
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  Form& form() { return form_; }
  Model& model() { return model_; }
  EventPump& pump() { return pump_; }
  Dialogs& dialogs() { return dialogs_; }
  ShellControls& shell() { return shell_; }
  const SourcePictures& pictures() const { return pictures_; }
  FilterGraphs& filters() { return filters_; }

  // Runs once, before the window is first shown.
  void FormCreate();
  // On every size change, with the outer width.
  void FormResize(int outerWidth);

  void ShowWaitPanel(bool withTopBar);
  void HideWaitPanel(bool withTopBar);

  // Makes the page control show sheet n (1..18), as the Route page's buttons do.
  void ShowSheet(int n);

  // Ends the program: pauses return at once, no dialog shows any more, and the
  // view leaves its event loop once the handlers on the stack have unwound.
  void Close();
  bool closing() const { return closing_; }
  std::function<void()> onClose;

 private:
  EventPump& pump_;
  Dialogs& dialogs_;
  PortLister listPorts_;
  Model model_;
  Form form_;
  ShellControls shell_;
  SourcePictures pictures_;
  FilterGraphs filters_;
  bool closing_ = false;
};

}  // namespace z9k
