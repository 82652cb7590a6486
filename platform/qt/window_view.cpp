/*
 * Ties a top-level Qt window to the model's form: the form's state is copied into the window,
 * while keys, closing and resizing travel the other way. Tab arrives through focusNextPrevChild,
 * page steps through a filter on the whole application, and both end in calls on the form. The
 * mirroring_ counter separates focus moves that Qt makes during copying from the user's own.
 */
#include "platform/qt/window_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <optional>

#include "platform/controls/form.h"
#include "platform/qt/qt_convert.h"

namespace z9k::qt {

namespace {

// Ctrl+Tab and Ctrl+PageDown step forward, Ctrl+Shift+Tab and Ctrl+PageUp back.
std::optional<bool> pageStepOf(const QKeyEvent& e) {
  const Qt::KeyboardModifiers mods = e.modifiers();
  if (!(mods & Qt::ControlModifier) || (mods & (Qt::AltModifier | Qt::MetaModifier))) return {};
  switch (e.key()) {
    case Qt::Key_Tab:
      return !(mods & Qt::ShiftModifier);
    case Qt::Key_Backtab:
    case Qt::Key_PageUp:
      return false;
    case Qt::Key_PageDown:
      return true;
    default:
      return {};
  }
}

}  // namespace

WindowView::Mirroring::Mirroring(QWidget& anyWidget)
    : window_(dynamic_cast<WindowView*>(anyWidget.window())) {
  // A counter rather than a flag, so nested scopes work; a widget in another kind of window leaves
  // nothing to count.
  if (window_) ++window_->mirroring_;
}

WindowView::Mirroring::~Mirroring() {
  if (window_) --window_->mirroring_;
}

WindowView::WindowView(Container& window) : QWidget(nullptr), ControlView(window) {
  setFixedSize(kClientWidth, kClientHeight);
  mirror();
  qApp->installEventFilter(this);
}

WindowView::~WindowView() {
  // The application object may already be gone, and then instance() is null.
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void WindowView::showEvent(QShowEvent* e) {
  // Centred once, at the size the form has by then.
  if (!shown_ && !e->spontaneous()) {
    shown_ = true;
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
      setGeometry(
          QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), s->availableGeometry()));
    }
  }
  QWidget::showEvent(e);
}

void WindowView::mirrorState() {
  mirrorCommon(Background::Window, Placement::Managed);
  const QString title = toQString(control().caption());
  if (windowTitle() != title) setWindowTitle(title);
  // The layout's rectangle, once the form gives one, is the client area.
  const Rect& r = control().rect();
  // An empty rectangle keeps the size set in the constructor.
  if (r.width > 0 && r.height > 0 && size() != QSize(r.width, r.height)) {
    setFixedSize(r.width, r.height);
  }
}

bool WindowView::focusNextPrevChild(bool next) {
  if (mirroring_ == 0) {
    // The reason holds only during userTab and is restored on leaving the block, even by an
    // exception.
    const QScopedValueRollback reason(focusReason_,
                                      next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    control().form().userTab(next);
  }
  // True even when nothing moved: false would tell Qt that no widget was found and let the Tab key
  // travel on.
  return true;
}

bool WindowView::eventFilter(QObject* watched, QEvent* e) {
  // The filter sees every widget of the application, so keys bound for other windows must pass
  // untouched.
  if (e->type() != QEvent::KeyPress || !watched->isWidgetType() ||
      static_cast<QWidget*>(watched)->window() != this) {
    return false;
  }
  const std::optional<bool> forward = pageStepOf(static_cast<QKeyEvent&>(*e));
  if (!forward) return false;
  control().form().userStepPage(*forward);
  return true;
}

void WindowView::closeEvent(QCloseEvent* e) {
  if (!onCloseRequest) return QWidget::closeEvent(e);
  e->ignore();
  onCloseRequest();
}

void WindowView::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // Calls a copy, so the handler may replace or clear onResize while it runs. A client width of
  // 1114 is reported as 1130.
  if (auto hook = onResize) hook(e->size().width() + kFrameWidth);
}

}  // namespace z9k::qt
