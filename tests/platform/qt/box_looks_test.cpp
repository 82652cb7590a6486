#include <QCheckBox>
#include <QImage>

#include "tests/platform/qt/view_fixture.h"

namespace z9k {
namespace {

// The view page's boxes: a bold caption in the font colour on the box's own colour.
struct BoxLooksTest : test::ViewTest {
  Edit& edit = form.add<Edit>("edit", {10, 10, 80, 21});
  CheckBox& inA = form.add<CheckBox>("inA", {35, 40, 40, 16});
  CheckBox& out4 = form.add<CheckBox>("out4", {115, 40, 47, 16});

  void SetUp() override {
    look(inA, "In A", colors::kBlack, rgb(210, 97, 65));
    look(out4, "Out 4", colors::kWhite, rgb(0, 0, 255));
    show();
    edit.setFocus();
  }
  static void look(CheckBox& box, const char* caption, Color ink, Color ground) {
    Font f;
    f.bold = true;
    f.color = ink;
    box.setFont(f);
    box.setColor(ground);
    box.setCaption(caption);
  }
  QImage picture(const CheckBox& box) { return widget(box).grab().toImage(); }
};

int pixelsOf(const QImage& image, QColor colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
  }
  return n;
}

TEST_F(BoxLooksTest, TheMarkShowsWhateverColourTheCaptionHas) {
  for (CheckBox* box : {&inA, &out4}) {
    SCOPED_TRACE(box->caption());
    box->setChecked(false);
    const QImage unchecked = picture(*box);
    box->setChecked(true);
    const QImage checked = picture(*box);
    ASSERT_EQ(checked.size(), unchecked.size());
    // The mark: pixels that only the checked box has, dark on the box's white.
    int markPixels = 0;
    for (int y = 0; y < checked.height(); ++y) {
      for (int x = 0; x < checked.width(); ++x) {
        const QColor c = checked.pixelColor(x, y);
        markPixels += c != unchecked.pixelColor(x, y) && c.lightness() < 96;
      }
    }
    EXPECT_GE(markPixels, 6);
    const QColor ink = box->font().color == colors::kWhite ? Qt::white : Qt::black;
    EXPECT_GE(pixelsOf(checked, ink), 10);  // the caption keeps its colour
  }
}

TEST_F(BoxLooksTest, ABoxShowsTheFocusOnceTheKeyboardMovedIt) {
  const QImage unfocused = picture(inA);
  inA.setFocus();  // from code, before any key: Qt's style shows no frame yet
  EXPECT_EQ(picture(inA), unfocused);
  edit.setFocus();
  QTest::keyClick(&widget(edit), Qt::Key_Tab);
  ASSERT_EQ(form.focused(), &inA);
  EXPECT_NE(picture(inA), unfocused);
  QTest::keyClick(&widget(inA), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(form.focused(), &edit);
  EXPECT_EQ(picture(inA), unfocused);
}

}  // namespace
}  // namespace z9k
