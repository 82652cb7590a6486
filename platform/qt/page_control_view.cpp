#include "platform/qt/page_control_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QWheelEvent>
#include <algorithm>

#include "platform/qt/qt_convert.h"

namespace z9k::qt {

// Qt's bar would change its current tab by itself; this one only reports.
class PageControlView::TabBar final : public QTabBar {
 public:
  TabBar(PageControlView& view) : QTabBar(&view), view_(view) {
    // Click focus: the press moves Qt's focus as the model moves its own,
    // before the page changes. Never Tab focus: Tab is the model's.
    setFocusPolicy(Qt::ClickFocus);
    setExpanding(false);
    setDrawBase(true);
    setStyleSheet(QStringLiteral("QTabBar::tab:selected { font-weight: bold; }"));
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    e->accept();
    if (e->button() == Qt::LeftButton) view_.selectTab(tabAt(e->position().toPoint()));
  }
  void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
  void keyPressEvent(QKeyEvent* e) override {
    switch (e->key()) {
      case Qt::Key_Left:
      case Qt::Key_Up:
        view_.stepTab(-1);
        break;
      case Qt::Key_Right:
      case Qt::Key_Down:
        view_.stepTab(1);
        break;
      default:
        e->ignore();
        return;
    }
    e->accept();
  }
  void wheelEvent(QWheelEvent* e) override {
    const QPoint d = e->angleDelta();
    const int delta = std::abs(d.x()) > std::abs(d.y()) ? d.x() : d.y();
    if (delta != 0) view_.stepTab(delta > 0 ? -1 : 1);
    e->accept();
  }

 private:
  PageControlView& view_;
};

PageControlView::PageControlView(PageControl& pages, QWidget* parent)
    : QWidget(parent),
      ControlView(pages),
      pages_(pages),
      bar_(new TabBar(*this)),  // owned by this widget
      stack_(new QStackedWidget(this)) {}

QWidget& PageControlView::focusWidget() {
  return *bar_;
}
QWidget& PageControlView::childParent() {
  return *stack_;
}
QTabBar& PageControlView::tabBar() const {
  return *bar_;
}

void PageControlView::childAdded(ControlView& sheet) {
  stack_->addWidget(&sheet.widget());
  sheets_[&sheet.control()] = &sheet.widget();
}

QRect PageControlView::pageArea() const {
  const TabSheet* active = pages_.activePage();
  if (active && active->width() > 0 && active->height() > 0) return toQRect(active->rect());
  return {0, kTabHeight, width(), std::max(0, height() - kTabHeight)};
}

void PageControlView::mirrorState() {
  mirrorCommon(Background::None);
  const QSignalBlocker blockBar(bar_);
  const QSignalBlocker blockStack(stack_);

  std::vector<TabSheet*> shown;
  for (TabSheet* sheet : pages_.pages()) {
    if (sheet->tabVisible()) shown.push_back(sheet);
  }
  if (shown != tabs_) {
    while (bar_->count() > 0) bar_->removeTab(0);
    for (TabSheet* sheet : shown) bar_->addTab(toQString(sheet->caption()));
    tabs_ = std::move(shown);
  }
  for (int i = 0; i < int(tabs_.size()); ++i) {
    const QString caption = toQString(tabs_[std::size_t(i)]->caption());
    if (bar_->tabText(i) != caption) bar_->setTabText(i, caption);
  }

  TabSheet* active = pages_.activePage();
  // An active page whose tab is hidden shows with the bar left as it was.
  auto at = std::find(tabs_.begin(), tabs_.end(), active);
  if (at != tabs_.end()) bar_->setCurrentIndex(int(at - tabs_.begin()));
  if (auto it = sheets_.find(active); it != sheets_.end()) stack_->setCurrentWidget(it->second);
  stack_->setVisible(active && active->visible());

  bar_->setGeometry(0, 0, width(), kTabHeight);
  stack_->setGeometry(pageArea());
}

void PageControlView::selectTab(int barIndex) {
  if (barIndex < 0 || barIndex >= int(tabs_.size())) return;
  pages_.userSelectTab(*tabs_[std::size_t(barIndex)]);
  mirror();
}

void PageControlView::stepTab(int delta) {
  auto at = std::find(tabs_.begin(), tabs_.end(), pages_.activePage());
  if (at == tabs_.end()) return;
  const int target = int(at - tabs_.begin()) + delta;
  if (target >= 0 && target < int(tabs_.size())) selectTab(target);
}

}  // namespace z9k::qt
