// Pictures of a form's window as the user sees it, for the project's
// screenshots; it needs a running Application.
#pragma once

#include <memory>
#include <string>

#include "platform/controls/form.h"

namespace z9k::qt {

class FormView;

class WindowCamera {
 public:
  explicit WindowCamera(Form& form);  // the form is complete
  ~WindowCamera();
  WindowCamera(const WindowCamera&) = delete;
  WindowCamera& operator=(const WindowCamera&) = delete;

  // Lets the widgets catch up with the model, then writes the window as PNG.
  bool save(const std::string& path);

  // The same up to the picture, which is drawn and dropped: what showing the
  // window costs.
  void render();

 private:
  std::unique_ptr<FormView> view_;
};

}  // namespace z9k::qt
