/*
 * Checks how a Form creates, finds and places its controls. Form.add registers a control under its
 * name and parent, get and find look it up again, and a refused add must leave both the form and
 * the parent unchanged.
 */
#include "tests/platform/controls/controls_fixture.h"

namespace z9k {
namespace {

using test::ControlsTest;

TEST_F(ControlsTest, ControlsAreFoundByNameAndKind) {
  auto& group = form.add<GroupBox>("RzGroupBox56");
  auto& edit = form.add<Edit>("RzEdit25", group, {146, 39, 92, 22});
  auto& mute = form.add<GlyphButton>("RzBitBtn1");

  EXPECT_EQ(&form.get<Edit>("RzEdit25"), &edit);
  // Lookup accepts a base class of the control's real type. An unrelated type throws bad_cast.
  EXPECT_EQ(&form.get<Button>("RzBitBtn1"), &mute);  // a glyph button is a button
  // For an unknown name, find returns null while get throws out_of_range.
  EXPECT_EQ(form.find("RzEdit26"), nullptr);
  EXPECT_THROW(form.get<Edit>("RzEdit26"), std::out_of_range);
  EXPECT_THROW(form.get<ComboBox>("RzEdit25"), std::bad_cast);
  EXPECT_EQ(edit.parent(), &group);
  EXPECT_EQ(group.parent(), &form.window());
  // The window itself is registered too and is found under the form's name.
  EXPECT_EQ(&form.get<Container>("Form1"), &form.window());
}

TEST_F(ControlsTest, ControlsKeepTheirPlaceTabOrderAndAddress) {
  auto& page = form.add<Panel>("Panel1");
  std::vector<Edit*> freqs;
  for (int i = 0; i < 6; ++i) {
    freqs.push_back(
        &form.add<Edit>("RzEdit" + std::to_string(25 + i), page, {39, 40 + 25 * i, 92, 22}));
  }
  // The sixth field has i = 5, so its top is 40 + 25 * 5 = 165.
  EXPECT_EQ(freqs[5]->rect(), (Rect{39, 165, 92, 22}));
  EXPECT_EQ(&form.get<Edit>("RzEdit27"), freqs[2]);
  EXPECT_EQ(freqs[3]->tabOrder(), 3);  // creation order within the parent

  // Addresses stay put however many controls follow.
  for (int i = 0; i < 500; ++i) form.add<Edit>("RzEdit" + std::to_string(100 + i), page);
  // References handed out by add have to survive later adds, as the tests and fixtures keep them.
  EXPECT_EQ(&form.get<Edit>("RzEdit25"), freqs[0]);
}

TEST_F(ControlsTest, BadPlacementsAreRefusedAndLeaveNoTrace) {
  auto& pages = form.add<PageControl>("RzPageControl1");
  auto& sheet = form.add<TabSheet>("TabSheet1", pages);
  form.add<Edit>("RzEdit1", sheet);
  const std::size_t before = form.controls().size();

  EXPECT_THROW(form.add<Edit>("RzEdit1"), std::invalid_argument);               // name taken
  EXPECT_THROW(form.add<Edit>("RzEdit2", pages), std::invalid_argument);        // not a sheet
  EXPECT_THROW(form.add<TabSheet>("TabSheet2", sheet), std::invalid_argument);  // not on pages
  test::VirtualTime otherTime;
  // A second form, to show that a parent must belong to the form that adds the child.
  Form other(otherTime.timers, "Form2");
  EXPECT_THROW(other.add<Edit>("RzEdit9", sheet), std::invalid_argument);

  // Counts the form, the sheet and the page control separately, so a control registered in just
  // one of them would be noticed.
  EXPECT_EQ(form.controls().size(), before);
  EXPECT_EQ(sheet.children().size(), 1u);
  EXPECT_EQ(pages.pages().size(), 1u);
}

}  // namespace
}  // namespace z9k
