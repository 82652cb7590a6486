// What every channel page is built with: the window's form, model, display
// state, shell and pictures, the shared field protocol and drag, and the send queue's builders.
#pragma once

#include <string>
#include <string_view>

#include "device/settings_model.h"
#include "platform/controls/form.h"
#include "ui/main/parameter_queue.h"
#include "ui/main/source_pictures.h"
#include "ui/shared/display_state.h"
#include "ui/shared/drag_state.h"
#include "ui/shared/edit_fields.h"
#include "ui/shared/shell_controls.h"

namespace z9k {

struct PageContext {
  Form& form;
  Model& model;
  DisplayState& display;
  ShellControls& shell;
  const SourcePictures& pictures;  // filled by prepareFirstShow, before any drawing
  EditFields& fields;
  DragState& drag;
  ParameterQueue& queue;
};

// The names of the twelve channels as the strips caption them.
inline constexpr const char* kInputLetters[] = {"A", "B", "C", "D"};
inline bool isShownChannel(int ch) {
  return ch != 3 && ch != 10 && ch != 11;
}

// A family member's registry name: "gainFields[3]".
inline std::string indexedName(std::string_view family, int index) {
  return std::string(family) + "[" + std::to_string(index) + "]";
}

}  // namespace z9k
