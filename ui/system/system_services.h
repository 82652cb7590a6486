// What the System page uses of the window and the device link: the model, the
// page's controls, the shell's memo and wait progress bar, the wait panel, the
// link's timers and queue, the port, the dialogs, and the field protocol,
// display state and graphs that the channel copy drives.
#pragma once

#include "device/files/program_files.h"
#include "device/link/connection.h"
#include "device/link/link_events.h"
#include "device/link/link_timers.h"
#include "device/link/send_queue.h"
#include "device/link/serial_link.h"
#include "device/settings_model.h"
#include "platform/controls/form.h"
#include "platform/dialogs/dialogs.h"
#include "ui/filters/filter_graphs.h"
#include "ui/filters/filter_pages.h"
#include "ui/shared/channel_controls.h"
#include "ui/shared/display_state.h"
#include "ui/shared/edit_fields.h"
#include "ui/system/system_controls.h"
#include "ui/system/system_timers.h"

namespace z9k {

struct SystemServices {
  Model& model;
  DisplayState& display;  // the band and filter the channel copy redraws
  Form& form;
  SystemControls& controls;
  Memo& memo;  // the file texts pass through it
  ProgressBar& waitProgress;
  SystemTimers& timers;
  LinkTimers& linkTimers;  // what a transfer stops while it owns the line
  SerialLink& serial;
  LinkEvents& window;  // the wait panel and the end of the program
  Dialogs& dialogs;
  // What the channel copy drives besides the target's own controls.
  EditFields& fields;
  FilterGraphs& graphs;
  FilterPages& filters;
  ChannelControls& channels;
  SendQueue& queue;
  ProgramFileDialogs& fileDialogs;
  // Closes the link when a transfer's write fails.
  Connection& connection;

  // Meter poll, send queue and reply watchdog off; the next poll arms the watchdog.
  void pausePolling() {
    linkTimers.meterPoll.stop();
    linkTimers.sendScan.stop();
    linkTimers.replyWatchdog.stop();
  }
  // Only on the link the operation began on, never on a later one; the line
  // that operation took is given back.
  void resumePolling(std::uint64_t onLink) {
    if (!serial.linkUp(onLink)) return;
    queue.giveBackLine();
    linkTimers.meterPoll.start();
    linkTimers.sendScan.start();
  }
  // For the timers' handlers, which every disconnect stops: the link now open.
  void resumePolling() { resumePolling(serial.linkId()); }
  // Empties both buffers and writes the frame at once; true once written.
  bool writeDirect(Bytes frame) {
    model.link.receiveHexBuffer.clear();
    model.link.transmitFrame = std::move(frame);
    return serial.writeTransmitFrame();
  }
};

}  // namespace z9k
