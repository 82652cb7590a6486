// The top-level window of a form: a fixed client area in the layout's
// coordinates, centred on the desktop, with the form's caption and colour.
#pragma once

#include <QWidget>
#include <functional>

#include "platform/controls/container.h"
#include "platform/qt/control_view.h"

namespace z9k::qt {

// Tab goes to the model's focus order, Ctrl+Tab to its page step wherever the
// focus is, and a resize reports the outer width.
class WindowView final : public QWidget, public ControlView {
 public:
  static constexpr int kClientWidth = 1114;
  static constexpr int kClientHeight = 616;
  // The outer width the layout's resize code reads is the client width plus this.
  static constexpr int kFrameWidth = 16;

  explicit WindowView(Container& window);
  ~WindowView() override;
  QWidget& widget() override { return *this; }

  // The reason of the focus move under way, which Qt's focus follows with:
  // Tab or Shift+Tab while the model takes that key, else Other. After a Tab
  // the style shows focus frames, as it does after Qt's own.
  Qt::FocusReason focusReason() const { return focusReason_; }

  // Runs on every change of the client size, with the outer width.
  std::function<void(int outerWidth)> onResize;

  // The user asked to close the window (its close button). With a handler the
  // window stays up: the program closes it through its own path.
  std::function<void()> onCloseRequest;

  // While the model's state is being copied into widgets, a widget Qt hides
  // or disables may make Qt pass its focus on; that is no user's Tab.
  class Mirroring {
   public:
    explicit Mirroring(QWidget& anyWidget);
    ~Mirroring();
    Mirroring(const Mirroring&) = delete;
    Mirroring& operator=(const Mirroring&) = delete;

   private:
    WindowView* window_;
  };

 protected:
  void mirrorState() override;
  bool focusNextPrevChild(bool next) override;
  // Sees the window's keystrokes before any widget does, which may take them.
  bool eventFilter(QObject* watched, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  int mirroring_ = 0;
  bool shown_ = false;
  Qt::FocusReason focusReason_ = Qt::OtherFocusReason;
};

}  // namespace z9k::qt
