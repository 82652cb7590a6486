/*
 * Opens the message box and the file dialog and inspects them from inside their modal loops. Each
 * test first queues a callback, then makes the blocking call; the callback copies out what is to
 * be checked and closes the dialog, which lets the call return.
 */
#include "platform/qt/qt_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

namespace z9k::qt {
namespace {

struct QtDialogsTest : ::testing::Test {
  int argc = 1;
  char name[8] = "test";
  char* argv[1] = {name};
  QApplication app{argc, argv};
  QtDialogs dialogs;

  // Runs once the modal dialog is up, inside its own event loop.
  template <class F>
  void whenModal(F f) {
    // f is copied into the timer, but what it captures by reference must live until the blocking
    // call returns.
    QTimer::singleShot(0, [f] { f(QApplication::activeModalWidget()); });
  }
};

TEST_F(QtDialogsTest, MessageBoxHasTheFixedTitleAndOneOkButton) {
  QString title, text;
  int buttons = 0;
  whenModal([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    buttons = int(box->buttons().size());
    box->accept();
  });
  dialogs.showMessage("文件已损坏！");
  EXPECT_EQ(title, "Z9K");
  EXPECT_EQ(text, QString::fromUtf8("文件已损坏！"));
  EXPECT_EQ(buttons, 1);
}

TEST_F(QtDialogsTest, SaveDialogOffersTheNameAndListsEveryFile) {
  QStringList filters;
  // Starts as true, so the check below fails if the callback never sets it.
  bool native = true;
  whenModal([&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    filters = dialog->nameFilters();
    native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
    // A rejected dialog must come back as an empty result.
    dialog->reject();
  });
  auto chosen = dialogs.runFileDialog({FileDialogRequest::Kind::Save, "Pro_Z9K", "Pro_Z9K"});
  EXPECT_FALSE(chosen);
  EXPECT_EQ(filters, QStringList{"Pro_Z9K (*)"});
  EXPECT_FALSE(native);
}

}  // namespace
}  // namespace z9k::qt
