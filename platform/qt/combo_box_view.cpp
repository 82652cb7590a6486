#include "platform/qt/combo_box_view.h"

#include <QWheelEvent>

#include "platform/qt/qt_convert.h"

namespace z9k::qt {

ComboBoxView::ComboBoxView(ComboBox& list, QWidget* parent)
    : QComboBox(parent), ControlView(list), list_(list) {
  // Not WheelFocus: a wheel over an unfocused list must not take the focus.
  setFocusPolicy(Qt::StrongFocus);
  // Only the user's pick, by mouse or keyboard; currentIndexChanged would
  // report changes made from code too.
  connect(this, &QComboBox::activated, this, [this](int i) {
    list_.userSelect(i);
    mirror();
  });
}

void ComboBoxView::mirrorState() {
  mirrorCommon(Background::Base);
  const auto& items = list_.items();
  if (count() != list_.count()) {
    clear();
    for (const std::string& item : items) addItem(toQString(item));
  } else {
    // Same count: rename in place, which keeps the selection as the model does.
    for (int i = 0; i < count(); ++i) {
      const QString t = toQString(items[std::size_t(i)]);
      if (itemText(i) != t) setItemText(i, t);
    }
  }
  if (currentIndex() != list_.itemIndex()) setCurrentIndex(list_.itemIndex());
}

void ComboBoxView::mousePressEvent(QMouseEvent* e) {
  list_.userPress();
  QComboBox::mousePressEvent(e);
}

void ComboBoxView::wheelEvent(QWheelEvent* e) {
  if (list_.focused()) {
    QComboBox::wheelEvent(e);
  } else {
    e->ignore();
  }
}

}  // namespace z9k::qt
