/*
 * Shows a form's window and grabs it as a picture, which is saved or dropped.
 */
#include "platform/qt/window_camera.h"

#include <QCoreApplication>
#include <QPixmap>

#include "platform/qt/form_view.h"

namespace z9k::qt {

WindowCamera::WindowCamera(Form& form) : view_(std::make_unique<FormView>(form)) {
  view_->window().show();
}

// Defined here because unique_ptr needs the complete FormView to delete it.
WindowCamera::~WindowCamera() = default;

void WindowCamera::render() {
  QCoreApplication::processEvents();
  view_->window().grab();
}

bool WindowCamera::save(const std::string& path) {
  QCoreApplication::processEvents();
  return view_->window().grab().save(QString::fromStdString(path), "PNG");
}

}  // namespace z9k::qt
