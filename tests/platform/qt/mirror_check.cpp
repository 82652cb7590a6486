/*
 * Compares a form's controls with the Qt widgets that mirror them, one control at a time. For each
 * control the walk looks up the widget in the view, then checks its place and state, its font and
 * colour, and last what is particular to its kind. Windows and memos leave the walk early. The
 * focus belongs to the whole window and is compared once at the end. The checks only read, so a
 * test can run them both before and after a batch of changes.
 */
#include "tests/platform/qt/mirror_check.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTabBar>

#include "platform/controls/controls.h"
#include "platform/qt/led_bar_view.h"
#include "platform/qt/page_control_view.h"
#include "platform/qt/qt_convert.h"

namespace z9k::test {

namespace {

QString q(const std::string& s) {
  return QString::fromStdString(s);
}

// A cast to a reference throws std::bad_cast when the widget has another type, so a wrong widget
// class fails the test and no null pointer has to be checked.
template <class W>
W& as(QWidget& w) {
  return dynamic_cast<W&>(w);
}

void expectLooks(const Control& c, QWidget& w) {
  // QFontInfo describes the font Qt really picked; QFont would only echo the request.
  const QFontInfo font(w.font());
  EXPECT_EQ(font.pixelSize(), c.font().pixelSize());
  EXPECT_EQ(font.bold(), c.font().bold);
  const Color text = c.font().color;
  // Naming the Active group makes the result independent of window activation and of a disabled
  // widget.
  EXPECT_EQ(w.palette().color(QPalette::Active, QPalette::WindowText),
            QColor(text.r, text.g, text.b));
}

void expectPlace(const Control& c, QWidget& w, QWidget& window) {
  // isVisibleTo leaves out whether the window itself is shown, but counts each parent in between.
  EXPECT_EQ(w.isVisibleTo(&window), c.effectivelyVisible());
  EXPECT_EQ(w.isEnabled(), c.effectivelyEnabled());
  // isEnabled() takes in the parents, while WA_ForceDisabled marks a widget that was disabled
  // itself, so this compares the control's own flag.
  EXPECT_EQ(!w.testAttribute(Qt::WA_ForceDisabled), c.enabled());
  if (c.kind() == ControlKind::TabSheet) return;  // the page control places its pages
  EXPECT_EQ(!w.isHidden(), c.visible());
  const Rect& r = c.rect();
  EXPECT_EQ(w.geometry(), QRect(r.left, r.top, r.width, r.height));
}

void expectPicture(const Picture& p, QWidget& w) {
  const Bitmap& b = p.bitmap();
  const QImage shown = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Wrong pixels are counted and reported once, since an expectation for each could print
  // thousands of failures.
  int wrong = 0;
  for (int y = 0; y < b.height() && y < shown.height(); ++y) {
    for (int x = 0; x < b.width() && x < shown.width(); ++x) {
      if (shown.pixel(x, y) != b.pixel(x, y).argb()) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
}

void expectPages(const PageControl& pc, qt::PageControlView& v, const qt::FormView& view) {
  QStringList wanted, shown;
  // A hidden sheet has no tab, so tab indexes count the visible sheets: with the second of three
  // hidden, the third is tab 1.
  for (TabSheet* s : pc.pages()) {
    if (s->tabVisible()) wanted << q(s->caption());
  }
  const QTabBar& bar = v.tabBar();
  for (int i = 0; i < bar.count(); ++i) shown << bar.tabText(i);
  EXPECT_EQ(shown, wanted);
  const TabSheet* active = pc.activePage();
  EXPECT_EQ(v.findChild<QStackedWidget*>()->currentWidget(), view.widgetOf(*active));
  // The active sheet may itself have a hidden tab; then no tab carries its caption and the page
  // alone is compared.
  if (active->tabVisible()) {
    EXPECT_EQ(bar.tabText(bar.currentIndex()), q(active->caption()));
  }
}

void expectKind(const Control& c, QWidget& w, const qt::FormView& view) {
  switch (c.kind()) {
    case ControlKind::Edit: {
      const auto& e = static_cast<const Edit&>(c);
      auto& line = as<QLineEdit>(w);
      EXPECT_EQ(line.text(), q(e.text()));
      // selectionStart() is -1 without a selection, so the cursor position is used then.
      const int from = line.hasSelectedText() ? line.selectionStart() : line.cursorPosition();
      EXPECT_EQ(from, e.selStart());
      // An unfocused edit must show no selection: after setSelection(1, 2) its widget has the
      // cursor at 1 and no selected text.
      EXPECT_EQ(line.selectedText().size(), e.focused() ? e.selLength() : 0);
      EXPECT_EQ(line.echoMode() == QLineEdit::Password, e.passwordChar() != 0);
      break;
    }
    case ControlKind::ComboBox: {
      const auto& list = static_cast<const ComboBox&>(c);
      auto& combo = as<QComboBox>(w);
      QStringList items, wanted;
      for (int i = 0; i < combo.count(); ++i) items << combo.itemText(i);
      for (const std::string& s : list.items()) wanted << q(s);
      EXPECT_EQ(items, wanted);
      EXPECT_EQ(combo.currentIndex(), list.itemIndex());
      break;
    }
    case ControlKind::CheckBox:
      EXPECT_EQ(as<QAbstractButton>(w).isChecked(), static_cast<const CheckBox&>(c).checked());
      EXPECT_EQ(as<QAbstractButton>(w).text(), q(c.caption()));
      break;
    case ControlKind::RadioButton:
      EXPECT_EQ(as<QAbstractButton>(w).isChecked(), static_cast<const RadioButton&>(c).checked());
      EXPECT_EQ(as<QAbstractButton>(w).text(), q(c.caption()));
      break;
    case ControlKind::GlyphButton: {
      const Bitmap& glyph = static_cast<const GlyphButton&>(c).glyph();
      const QIcon icon = as<QAbstractButton>(w).icon();
      EXPECT_EQ(icon.isNull(), glyph.width() == 0);
      if (!icon.isNull()) {
        const QImage shown = icon.pixmap(glyph.width(), glyph.height()).toImage();
        EXPECT_EQ(shown.pixelColor(0, 0).rgb(), glyph.pixel(0, 0).argb());
      }
      // A glyph button has a caption as well, compared as for a plain button.
      [[fallthrough]];
    }
    case ControlKind::Button:
      EXPECT_EQ(as<QAbstractButton>(w).text(), q(c.caption()));
      break;
    case ControlKind::Label:
      EXPECT_EQ(as<QLabel>(w).text(), q(c.caption()));
      break;
    case ControlKind::GroupBox:
      EXPECT_EQ(as<QGroupBox>(w).title(), q(c.caption()));
      break;
    case ControlKind::ProgressBar:
      EXPECT_EQ(as<QProgressBar>(w).value(), static_cast<const ProgressBar&>(c).percent());
      break;
    case ControlKind::LedBar:
      EXPECT_EQ(as<qt::LedBarView>(w).shownPosition(), static_cast<const LedBar&>(c).position());
      break;
    case ControlKind::Picture:
      expectPicture(static_cast<const Picture&>(c), w);
      break;
    case ControlKind::PageControl:
      expectPages(static_cast<const PageControl&>(c), as<qt::PageControlView>(w), view);
      break;
    // Tab sheets end here, because their captions are compared as tab texts in expectPages.
    default:
      break;
  }
}

}  // namespace

void expectWidgetsShowTheModel(Form& form, const qt::FormView& view) {
  QWidget& window = *view.widgetOf(form.window());
  for (const Control* c : form.controls()) {
    SCOPED_TRACE(c->name());
    QWidget* w = view.widgetOf(*c);
    if (c->kind() == ControlKind::Memo) {
      EXPECT_EQ(w, nullptr);
      continue;
    }
    // The widget is dereferenced below, so a null one has to end the walk.
    ASSERT_NE(w, nullptr);
    if (c->kind() == ControlKind::Window) {
      EXPECT_EQ(w->windowTitle(), q(c->caption()));
      continue;
    }
    expectPlace(*c, *w, window);
    expectLooks(*c, *w);
    expectKind(*c, *w, view);
  }
  // With no focused control the window's own view must hold the focus. The view names the widget
  // to expect, as this can be an inner one: for a page control it is the tab bar.
  const Control* focused = form.focused();
  qt::ControlView* focusView = focused ? view.viewOf(*focused) : view.viewOf(form.window());
  EXPECT_EQ(window.focusWidget(), &focusView->focusWidget());
}

}  // namespace z9k::test
