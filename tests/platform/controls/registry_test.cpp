/*
 * Checks how a form registers the controls it creates: looking them up by name and type, holding
 * them at a fixed address, and refusing a bad parent or name. A refused add must leave the form,
 * the sheet and the page control as they were.
 */
#include "tests/platform/controls/controls_fixture.h"

namespace z9k {
namespace {

using test::ControlsTest;

TEST_F(ControlsTest, ControlsAreFoundByNameAndKind) {
  auto& group = form.add<GroupBox>("group");
  auto& edit = form.add<Edit>("edit", group, {146, 39, 92, 22});
  auto& mute = form.add<GlyphButton>("mute");

  EXPECT_EQ(&form.get<Edit>("edit"), &edit);
  EXPECT_EQ(&form.get<Button>("mute"), &mute);  // a glyph button is a button
  EXPECT_EQ(form.find("missing"), nullptr);
  // An unknown name and a wrong type fail differently: out_of_range for the first, bad_cast for
  // the second.
  EXPECT_THROW(form.get<Edit>("missing"), std::out_of_range);
  EXPECT_THROW(form.get<ComboBox>("edit"), std::bad_cast);
  EXPECT_EQ(edit.parent(), &group);
  EXPECT_EQ(group.parent(), &form.window());
  // The root container is registered too, under the name window.
  EXPECT_EQ(&form.get<Container>("window"), &form.window());
}

TEST_F(ControlsTest, ControlsKeepTheirPlaceAndAddress) {
  auto& page = form.add<Panel>("page");
  std::vector<Edit*> freqs;
  for (int i = 0; i < 6; ++i) {
    freqs.push_back(
        &form.add<Edit>("freqs[" + std::to_string(i) + "]", page, {39, 40 + 25 * i, 92, 22}));
  }
  // The last row's top is 40 + 25 * 5 = 165.
  EXPECT_EQ(freqs[5]->rect(), (Rect{39, 165, 92, 22}));
  EXPECT_EQ(&form.get<Edit>("freqs[2]"), freqs[2]);

  // Addresses stay put however many controls follow.
  for (int i = 0; i < 500; ++i) form.add<Edit>("fillers[" + std::to_string(i) + "]", page);
  EXPECT_EQ(&form.get<Edit>("freqs[0]"), freqs[0]);
}

TEST_F(ControlsTest, BadPlacementsAreRefusedAndLeaveNoTrace) {
  auto& pages = form.add<PageControl>("pages");
  auto& sheet = form.add<TabSheet>("sheet", pages);
  form.add<Edit>("onSheet", sheet);
  // Taken before the failing adds, so a control registered ahead of its checks would show as a
  // higher count below.
  const std::size_t before = form.controls().size();

  EXPECT_THROW(form.add<Edit>("onSheet"), std::invalid_argument);                 // name taken
  EXPECT_THROW(form.add<Edit>("onPages", pages), std::invalid_argument);          // not a sheet
  EXPECT_THROW(form.add<TabSheet>("nestedSheet", sheet), std::invalid_argument);  // not on pages
  test::VirtualTime otherTime;
  Form other(otherTime.timers, "otherWindow");
  EXPECT_THROW(other.add<Edit>("elsewhere", sheet), std::invalid_argument);

  EXPECT_EQ(form.controls().size(), before);
  EXPECT_EQ(sheet.children().size(), 1u);
  EXPECT_EQ(pages.pages().size(), 1u);
}

}  // namespace
}  // namespace z9k
