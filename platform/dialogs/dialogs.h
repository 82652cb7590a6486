// Message boxes and file dialogs behind one seam: Qt's modal dialogs in the
// program, a scripted stand-in in tests.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace z9k {

struct FileDialogRequest {
  enum class Kind { Open, Save };
  Kind kind = Kind::Open;
  std::string fileName;  // offered in the name field
  std::string filter;    // the one filter entry's caption; it lists every file
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // Modal, one OK button, the window's fixed title. Nothing is shown once the
  // program is closing.
  void showMessage(const std::string& text) {
    if (closing_) return;
    if (beforeModal) beforeModal();
    doShowMessage(text);
  }

  // The chosen path, or nothing on cancel (or while closing).
  std::optional<std::string> runFileDialog(const FileDialogRequest& request) {
    if (closing_) return std::nullopt;
    if (beforeModal) beforeModal();
    return doRunFileDialog(request);
  }

  // Runs before every box opens: a modal box takes the pointer, and the
  // release that ends a drag goes to it.
  std::function<void()> beforeModal;

  void setClosing() { closing_ = true; }
  bool closing() const { return closing_; }

 protected:
  virtual void doShowMessage(const std::string& text) = 0;
  virtual std::optional<std::string> doRunFileDialog(const FileDialogRequest& request) = 0;

 private:
  bool closing_ = false;
};

// One file dialog of the window: it offers the name last chosen in it.
class FileDialog {
 public:
  FileDialog(FileDialogRequest::Kind kind, std::string fileName, std::string filter)
      : request_{kind, std::move(fileName), std::move(filter)} {}

  // True on OK, and fileName() is then the chosen path.
  bool execute(Dialogs& dialogs) {
    auto chosen = dialogs.runFileDialog(request_);
    if (!chosen) return false;
    request_.fileName = *chosen;
    return true;
  }

  const std::string& fileName() const { return request_.fileName; }
  const FileDialogRequest& request() const { return request_; }

 private:
  FileDialogRequest request_;
};

}  // namespace z9k
