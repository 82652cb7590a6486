/*
 * Builds a form with many kinds of nested controls, shows it in Qt and compares the widgets with
 * the model, once as built and once after a long batch of changes. The states set before show()
 * test how the view is created, those set afterwards how it is updated. The changes are checked
 * together at the end, so they also have to hold in combination.
 */
#include "platform/canvas/canvas.h"
#include "tests/platform/qt/mirror_check.h"
#include "tests/platform/qt/view_fixture.h"

namespace z9k {
namespace {

// A window with every kind of control, nested as the pages nest theirs.
struct RegistryWalkTest : test::ViewTest {
  GroupBox& topBar = form.add<GroupBox>("topBar", {0, 0, 600, 61});
  // Members are initialised in the order they are declared and a child is added with a reference
  // to its parent, so a parent has to stand above its children.
  Button& connect = form.add<Button>("connect", topBar, {438, 5, 65, 22});
  ComboBox& ports = form.add<ComboBox>("ports", topBar, {512, 5, 80, 22});
  Label& idLabel = form.add<Label>("idLabel", topBar, {451, 35, 52, 14});
  PageControl& pages = form.add<PageControl>("pages", {0, 61, 600, 400});
  TabSheet& gain = form.add<TabSheet>("gain", pages);
  TabSheet& hidden = form.add<TabSheet>("hidden", pages);
  TabSheet& limiters = form.add<TabSheet>("limiters", pages);
  Edit& gainEdit = form.add<Edit>("gainEdit", gain, {10, 10, 60, 21});
  Edit& password = form.add<Edit>("password", gain, {80, 10, 60, 21});
  CheckBox& bypass = form.add<CheckBox>("bypass", gain, {10, 40, 80, 17});
  GroupBox& units = form.add<GroupBox>("units", gain, {150, 10, 120, 90});
  RadioButton& ms = form.add<RadioButton>("ms", units, {8, 16, 100, 17});
  RadioButton& metres = form.add<RadioButton>("metres", units, {8, 40, 100, 17});
  SpinButtons& spin = form.add<SpinButtons>("spin", gain, {72, 10, 16, 21});
  Picture& fader = form.add<Picture>("fader", gain, {10, 70, 46, 120});
  GlyphButton& mute = form.add<GlyphButton>("mute", gain, {300, 10, 73, 26});
  LedBar& meter = form.add<LedBar>("meter", limiters, {10, 10, 12, 235});
  ComboBox& threshold = form.add<ComboBox>("threshold", limiters, {40, 10, 80, 22});
  Panel& wait = form.add<Panel>("wait", {100, 150, 384, 138});
  ProgressBar& progress = form.add<ProgressBar>("progress", wait, {32, 64, 281, 17});
  Label& waitText = form.add<Label>("waitText", wait, {38, 98, 300, 14});
  Memo& memo = form.add<Memo>("memo", {-2000, -2000, 185, 89});

  void SetUp() override {
    form.window().setCaption("Z9K");
    // The pairs hold pointers because a braced list copies its elements, and the captions must
    // reach the form's own sheets.
    for (auto [sheet, caption] :
         {std::pair{&gain, " Gain "}, {&hidden, "In D"}, {&limiters, "Limiters"}}) {
      sheet->setCaption(caption);
    }
    // Hidden before the view exists, so building it has to leave the tab out; the test shows the
    // tab later, and the wait panel too.
    hidden.setTabVisible(false);
    ports.setItems({"ttyS0", "ttyUSB0"});
    threshold.setItems({"-20dB", "-10dB", "0dB"});
    ms.setChecked(true);
    memo.setVisible(false);
    wait.setVisible(false);
    show();
  }
};

TEST_F(RegistryWalkTest, EveryWidgetShowsItsControlsStateAfterABatchOfChanges) {
  // Checking the start state first tells a mistake in building the view from one in updating it.
  test::expectWidgetsShowTheModel(form, *view);

  // Text, items, selection and checks
  connect.setCaption("Connect");
  idLabel.setCaption("Device ID");
  units.setCaption("Units");
  bypass.setCaption("Bypass");
  ms.setCaption("Millisecon");
  waitText.setCaption("Please wait,sending data and receiving data.");
  gainEdit.setText("-12.5");
  gainEdit.setSelection(1, 2);
  password.setPasswordChar('*');
  password.setText("123456");
  ports.setItems({"ttyACM0", "ttyUSB0", "ttyUSB9"});
  // Selects index 2 of three, the very item renamed next, so the text of a selected item changes
  // as well.
  ports.setItemIndex(ports.count() - 1);
  ports.setItemText(2, "ttyUSB7");
  threshold.setItemIndex(5);  // outside: nothing selected
  bypass.setChecked(true);
  metres.setChecked(true);
  progress.setPercent(35);
  meter.setPosition(82);
  Bitmap glyph(59, 21, rgb(0, 200, 0));
  mute.setGlyph(glyph);
  // The canvas draws straight into the fader's bitmap, and invalidate() below announces the new
  // pixels. The fill covers the upper 60 of 120 rows.
  Canvas canvas(fader.bitmap());
  canvas.brush.color = rgb(20, 30, 40);
  canvas.fillRect(0, 0, 46, 60);
  fader.invalidate();

  // Places, looks, visibility and the active page
  topBar.setLeft(16);
  pages.setLeft(16);
  // This is a copy, so the edits below reach the label only through setFont, all at once.
  Font bold = idLabel.font();
  bold.bold = true;
  bold.pixelHeight = 13;
  bold.color = colors::kWhite;
  idLabel.setFont(bold);
  idLabel.setColor(rgb(0, 100, 236));
  spin.setColor(rgb(200, 225, 251));
  units.setEnabled(false);
  wait.setVisible(true);
  mute.setVisible(false);
  hidden.setTabVisible(true);
  limiters.setCaption(" Limiters ");
  // threshold sits on this page, so the page comes forward before the focus goes there. Disabling
  // pages afterwards strikes the focused control through its grandparent.
  pages.setActivePage(limiters);
  threshold.setFocus();
  pages.setEnabled(false);  // parks the focus

  test::expectWidgetsShowTheModel(form, *view);
}

}  // namespace
}  // namespace z9k
