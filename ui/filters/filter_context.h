// What the EQ band and crossover controls are built with: the window's form,
// model, display state and shell, the response graphs, the shared field
// protocol and drag.
#pragma once

#include "device/settings_model.h"
#include "platform/controls/form.h"
#include "ui/filters/filter_graphs.h"
#include "ui/filters/filter_queue.h"
#include "ui/shared/display_state.h"
#include "ui/shared/drag_state.h"
#include "ui/shared/edit_fields.h"
#include "ui/shared/shell_controls.h"

namespace z9k {

struct FilterContext {
  Form& form;
  Model& model;
  DisplayState& display;
  ShellControls& shell;
  FilterGraphs& graphs;
  EditFields& fields;
  DragState& drag;
  FilterQueue& queue;
};

// A channel's page, In A's first.
inline TabSheet& channelSheet(const ShellControls& shell, int ch) {
  return shell.channelPage(ch);
}

}  // namespace z9k
