// What every channel page is built with: the window's form, model, shell and
// pictures, the shared field protocol and drag, and the send queue's builders.
#pragma once

#include "device/settings_model.h"
#include "platform/controls/form.h"
#include "ui/shared/drag_state.h"
#include "ui/shared/edit_fields.h"
#include "ui/main/parameter_queue.h"
#include "ui/shared/shell_controls.h"
#include "ui/main/source_pictures.h"

namespace z9k {

struct PageContext {
  Form& form;
  Model& model;
  ShellControls& shell;
  const SourcePictures& pictures;  // filled by FormCreate, before any drawing
  EditFields& fields;
  DragState& drag;
  ParameterQueue& queue;
};

// The names of the twelve channels as the strips caption them.
inline constexpr const char* kInputLetters[] = {"A", "B", "C", "D"};
inline bool isShownChannel(int ch) {
  return ch != 3 && ch != 10 && ch != 11;
}

}  // namespace z9k
