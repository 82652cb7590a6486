// Typing a preset name into the System page's Qt view, key by key or through
// an input method, and the name bytes the store then sends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "device/link/serial_link.h"
#include "platform/qt/form_view.h"
#include "sim/wire.h"
#include "testing/fake_serial_port.h"
#include "testing/scripted_dialogs.h"
#include "testing/time_fixture.h"
#include "ui/main/channel_pages.h"
#include "ui/main/main_window.h"

namespace z9k::test {
namespace {

void typeKey(QWidget& w, const QString& text) {
  // The key code is unknown on purpose, so the view has to go by the event's text. sendEvent
  // delivers at once, and the field has reacted when this returns.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
  QApplication::sendEvent(&w, &press);
}

void inputMethod(QWidget& w, const QString& preedit, const QString& commit = {}) {
  QInputMethodEvent e(preedit, {});
  // With an empty commit the event just changes the pre-edit text; a commit puts its text in the
  // pre-edit's place.
  e.setCommitString(commit);
  QApplication::sendEvent(&w, &e);
}

// The window on the virtual clock, connected to the simulated processor, with
// its widgets in an active offscreen window and the System page shown.
struct NameFieldTyping : ::testing::Test {
  // QApplication keeps references to argc and argv, so they are members declared before app and
  // outlive it.
  int argc = 1;
  char name[9] = "ui-tests";
  char* argv[1] = {name};
  QApplication app{argc, argv};
  VirtualTime vt;
  ScriptedDialogs dialogs{&vt.pump};
  sim::FakeLine line{vt.host};
  std::unique_ptr<MainWindow> window;
  // Members are destroyed in reverse order: the view goes before the window it shows, and app goes
  // last, after the widgets.
  std::unique_ptr<qt::FormView> view;

  void SetUp() override {
    window = std::make_unique<MainWindow>(
        vt.pump, dialogs,
        [] {
          return std::optional(
              std::vector<PortEntry>{{"ttyUSB0", sim::FakeSerialPort::kDefaultPath}});
        },
        [this](SerialPort::NotifySink sink) {
          return std::make_unique<sim::FakeSerialPort>(line, std::move(sink));
        });
    window->prepareFirstShow();
    window->resized(MainWindow::kClientWidth + MainWindow::kFrameWidth);
    window->shell().connectButton.userClick();
    // Virtual time, run on so that the connection the click started can complete.
    vt.pump.runFor(3000);
    ASSERT_TRUE(window->model().link.portOpen);
    window->showPage(window->shell().systemPage);
    view = std::make_unique<qt::FormView>(window->form());
    QWidget& w = view->window();
    w.show();
    w.activateWindow();
    // Qt gives keyboard focus to widgets of the active window, so the tests wait for that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  }
  SystemControls& sys() { return window->system(); }
  QWidget& widget(const Control& c) { return *view->widgetOf(c); }

  // The name bytes of the store that a click on "OK" sends, up to the first zero.
  std::string storedNameHex() {
    // Frames sent before the click are skipped, so the store of an earlier case cannot be taken
    // for this one.
    const std::size_t before = line.processor().frames().size();
    sys().storeButton.userClick();
    const auto& frames = line.processor().frames();
    for (std::size_t i = before; i < frames.size(); ++i) {
      const std::vector<std::uint8_t>& bytes = frames[i].bytes;
      // A store frame has 29 bytes, with the command at index 6 and the name in the twenty bytes
      // from 8 to 27.
      if (bytes.size() != 29 || bytes[6] != sim::cmd::kStore) continue;
      std::string hex;
      for (std::size_t k = 8; k < 28 && bytes[k] != 0; ++k) appendHex(hex, &bytes[k], 1);
      vt.pump.runFor(8500);  // the store's wait
      return hex;
    }
    return "no store";
  }
};

TEST_F(NameFieldTyping, TypedAndComposedNamesAreStoredInTheCodePageWithinTwentyBytes) {
  struct Case {
    const char* what;
    const char* start;  // the field's text, the caret at its end
    std::function<void(QWidget&)> type;
    const char* shown;
    const char* nameHex;
  };
  // A Chinese character takes two bytes in the code page. After 19 letters one more character
  // would make 21 bytes, so the key is refused; after 18 letters the first character of the commit
  // fills byte 20 and the second is dropped. A character that cannot be encoded refuses the whole
  // commit, including the one before it that could.
  const Case cases[] = {
      {"keys whose text is a Chinese character", "",
       [](QWidget& w) {
         typeKey(w, QStringLiteral("大"));
         typeKey(w, QStringLiteral("厅"));
       },
       "大厅", "B4F3CCFC"},
      {"an input method's commit after its pre-edit", "",
       [](QWidget& w) {
         inputMethod(w, "da");
         inputMethod(w, "dating");
         inputMethod(w, {}, QStringLiteral("大厅"));
       },
       "大厅", "B4F3CCFC"},
      {"a commit over the name a click selected", "Hall",
       [](QWidget& w) {
         QTest::mouseClick(&w, Qt::LeftButton);
         inputMethod(w, "dating");
         inputMethod(w, {}, QStringLiteral("大厅"));
       },
       "大厅", "B4F3CCFC"},
      {"a key past 20 bytes is refused", "ABCDEFGHIJKLMNOPQRS",
       [](QWidget& w) { typeKey(w, QStringLiteral("中")); }, "ABCDEFGHIJKLMNOPQRS",
       "4142434445464748494A4B4C4D4E4F50515253"},
      {"a commit keeps the whole characters that fit", "ABCDEFGHIJKLMNOPQR",
       [](QWidget& w) { inputMethod(w, {}, QStringLiteral("中文")); }, "ABCDEFGHIJKLMNOPQR中",
       "4142434445464748494A4B4C4D4E4F505152D6D0"},
      {"a commit with a character the code page lacks is refused", "ab",
       [](QWidget& w) { inputMethod(w, {}, QStringLiteral("文©")); }, "ab", "6162"},
  };
  Edit& name = sys().presetNameField;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    name.setText(c.start);
    // An empty selection at the end puts the caret there. The start texts are ASCII, so their byte
    // count is also their character count.
    name.setSelection(int(std::string_view(c.start).size()), 0);
    c.type(widget(name));
    // The shown text and the sent bytes are checked apart, since the bytes go through the code
    // page.
    EXPECT_EQ(name.text(), c.shown);
    EXPECT_EQ(storedNameHex(), c.nameHex);
  }
}

TEST_F(NameFieldTyping, PasswordAndNumberFieldsTakeNoChineseTypedOrComposed) {
  // One field of each kind gets the same character as a key and as a commit, the two ways text can
  // arrive.
  for (Edit* field : {&sys().lockPasswordField, &window->pages().gainField(0)}) {
    SCOPED_TRACE(field->name());
    const std::string before = field->text();
    QWidget& w = widget(*field);
    typeKey(w, QStringLiteral("中"));
    inputMethod(w, {}, QStringLiteral("中"));
    EXPECT_EQ(field->text(), before);
    // With this false, Qt does not offer the field to an input method at all.
    EXPECT_FALSE(w.inputMethodQuery(Qt::ImEnabled).toBool());
  }
}

}  // namespace
}  // namespace z9k::test
