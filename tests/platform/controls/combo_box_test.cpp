/*
 * Checks the selection of a ComboBox: which positions it accepts, how editing the list affects it,
 * and when it reports a change. Assigning a position in code is silent, and only userSelect can
 * run onChange.
 */
#include "tests/platform/controls/controls_fixture.h"

namespace z9k {
namespace {

using test::ControlsTest;
using test::Log;

TEST_F(ControlsTest, ListPositionsOutsideTheItemsReadMinusOne) {
  struct Case {
    int items;
    int set;
    int reads;
  };
  const Case cases[] = {
      {3, 0, 0},     {3, 2, 2},   {3, -1, -1}, {3, 3, -1},
      {3, 1000, -1}, {3, -7, -1}, {0, 0, -1},  {0, -1, -1},  // "the last item" of an empty list
  };
  auto& list = form.add<ComboBox>("RzComboBox1");
  for (const Case& tc : cases) {
    SCOPED_TRACE(testing::Message() << tc.items << " items, position " << tc.set);
    list.setItems(std::vector<std::string>(std::size_t(tc.items), "COM"));
    // Starts from a valid selection where there is one, so a result of -1 shows that the bad
    // position cleared it and was not merely ignored.
    list.setItemIndex(tc.items > 0 ? 1 : -1);
    list.setItemIndex(tc.set);
    EXPECT_EQ(list.itemIndex(), tc.reads);
    EXPECT_EQ(list.text(), tc.reads < 0 ? "" : "COM");
  }
}

TEST_F(ControlsTest, ListItemsKeepOrDropTheSelection) {
  auto& slots = form.add<ComboBox>("recallList");
  slots.setItems({"P01", "P02", "P03"});
  slots.setItemIndex(2);

  // The text is read from the item and not kept from the time of selection, so renaming shows at
  // once.
  slots.setItemText(2, "Live");  // the store renames the selected slot
  EXPECT_EQ(slots.itemIndex(), 2);
  EXPECT_EQ(slots.text(), "Live");
  slots.addItem("P04");
  EXPECT_EQ(slots.itemIndex(), 2);

  slots.clear();
  EXPECT_EQ(slots.itemIndex(), -1);
  EXPECT_EQ(slots.count(), 0);
  EXPECT_THROW(slots.setItemText(0, "x"), std::out_of_range);
}

TEST_F(ControlsTest, OnlyAUserSelectionRunsOnChange) {
  auto& list = form.add<ComboBox>("RzComboBox2");
  list.setItems({"1", "2", "3"});
  list.setItemIndex(0);
  list.onChange = [&](Control* s) { log.push_back("change:" + static_cast<ComboBox*>(s)->text()); };
  // Moves from item 0 to item 2, whose text is "3", and this is the only call that logs.
  list.userSelect(2);
  list.userSelect(2);  // the same item picked again
  list.userSelect(3);  // no such item
  list.setItemIndex(1);
  EXPECT_EQ(log, (Log{"change:3"}));

  // A disabled list ignores the user's pick: neither the position nor the log changes.
  list.setEnabled(false);
  list.userSelect(0);
  EXPECT_EQ(list.itemIndex(), 1);
  EXPECT_EQ(log.size(), 1u);
}

}  // namespace
}  // namespace z9k
