/*
 * Checks which changes made from code run a control's handlers and which only notify the view
 * through viewChanged. A table drives the silent ones: each row makes a control, has its handler
 * slots bound to the fixture's log, applies a change, and then proves that the change took hold
 * while the log stayed empty. The later tests cover values set again, which do not even reach the
 * view, and the two exceptions: a check box that changes state and a radio button that turns on
 * both run onClick.
 */
#include <functional>

#include "tests/platform/controls/controls_fixture.h"

namespace z9k {
namespace {

using test::ControlsTest;
using test::Log;

// Binds every slot the control has to the log, so any handler that runs shows.
void bindEverySlot(ControlsTest& t, Control& c) {
  t.watchFocus(c);
  if (auto* e = dynamic_cast<Edit*>(&c)) {
    e->onClick = t.logs("click");
    e->onKeyPress = [&t](Control*, char&) { t.log.push_back("key"); };
  }
  // The casts are tried independently, and a derived type matches its base: a GlyphButton gets its
  // onClick through the Button line.
  if (auto* b = dynamic_cast<ComboBox*>(&c)) b->onChange = t.logs("change");
  if (auto* b = dynamic_cast<CheckBox*>(&c)) b->onClick = t.logs("click");
  if (auto* b = dynamic_cast<RadioButton*>(&c)) b->onClick = t.logs("click");
  if (auto* b = dynamic_cast<Button*>(&c)) b->onClick = t.logs("click");
  if (auto* p = dynamic_cast<PageControl*>(&c)) p->onChange = t.logs("change");
  if (auto* s = dynamic_cast<SpinButtons*>(&c)) {
    s->onUpRightClick = t.logs("up");
    s->onDownLeftClick = t.logs("down");
  }
  if (auto* p = dynamic_cast<Picture*>(&c)) {
    p->onMouseDown = [&t](Control*, MouseButton, ShiftState, int, int) { t.log.push_back("down"); };
    p->onMouseUp = [&t](Control*, MouseButton, ShiftState, int, int) { t.log.push_back("up"); };
    p->onMouseMove = [&t](Control*, ShiftState, int, int) { t.log.push_back("move"); };
  }
}

// tookEffect keeps a case honest: a change that did nothing would leave the log empty too.
struct SilentCase {
  const char* what;
  std::function<Control&(Form&, const std::string& name)> make;
  std::function<void(Control&)> change;
  std::function<bool(Control&)> tookEffect;
};

template <class T>
std::function<Control&(Form&, const std::string&)> made() {
  // The return type is spelled out because a deduced one would drop the reference, and the control
  // returned must be the one the form holds.
  return [](Form& f, const std::string& name) -> Control& { return f.add<T>(name); };
}

// Starts on index 1, text b, so that index 2, the outside index 7 and a new text for item 1 are
// each a real change.
Control& listOfThree(Form& f, const std::string& name) {
  auto& b = f.add<ComboBox>(name);
  b.setItems({"a", "b", "c"});
  b.setItemIndex(1);
  return b;
}

template <class T>
T& as(Control& c) {
  // A reference cast throws std::bad_cast on a mismatch, so a row whose make and change disagree
  // on the type fails at once.
  return dynamic_cast<T&>(c);
}

const SilentCase kSilentCases[] = {
    {"edit text", made<Edit>(), [](Control& c) { as<Edit>(c).setText("12.0 dB"); },
     [](Control& c) { return as<Edit>(c).text() == "12.0 dB"; }},
    {"edit select all",
     [](Form& f, const std::string& n) -> Control& {
       auto& e = f.add<Edit>(n);
       e.setText("abc");
       return e;
     },
     [](Control& c) { as<Edit>(c).selectAll(); },
     [](Control& c) { return as<Edit>(c).selLength() == 3; }},
    {"list position", listOfThree, [](Control& c) { as<ComboBox>(c).setItemIndex(2); },
     [](Control& c) { return as<ComboBox>(c).itemIndex() == 2; }},
    {"list position outside", listOfThree, [](Control& c) { as<ComboBox>(c).setItemIndex(7); },
     [](Control& c) { return as<ComboBox>(c).itemIndex() == -1; }},
    {"list items", listOfThree, [](Control& c) { as<ComboBox>(c).setItems({"x"}); },
     [](Control& c) { return as<ComboBox>(c).count() == 1; }},
    {"list item text", listOfThree, [](Control& c) { as<ComboBox>(c).setItemText(1, "B"); },
     [](Control& c) { return as<ComboBox>(c).text() == "B"; }},
    {"button caption", made<Button>(), [](Control& c) { c.setCaption("Disconnect"); },
     [](Control& c) { return c.caption() == "Disconnect"; }},
    {"glyph", made<GlyphButton>(), [](Control& c) { as<GlyphButton>(c).setGlyph(Bitmap(59, 21)); },
     [](Control& c) { return as<GlyphButton>(c).glyph().width() == 59; }},
    {"label caption", made<Label>(), [](Control& c) { c.setCaption("Version"); },
     [](Control& c) { return c.caption() == "Version"; }},
    {"check box caption", made<CheckBox>(), [](Control& c) { c.setCaption("Bypass"); },
     [](Control& c) { return c.caption() == "Bypass"; }},
    {"picture drawing",
     [](Form& f, const std::string& n) -> Control& {
       // made passes no rectangle, but pixel 1,1 needs a bitmap with at least two columns and
       // rows.
       return f.add<Picture>(n, {0, 0, 4, 4});
     },
     [](Control& c) {
       as<Picture>(c).bitmap().setPixel(1, 1, colors::kRed);
       as<Picture>(c).invalidate();
     },
     [](Control& c) { return as<Picture>(c).bitmap().pixel(1, 1) == colors::kRed; }},
    {"progress", made<ProgressBar>(), [](Control& c) { as<ProgressBar>(c).setPercent(15); },
     [](Control& c) { return as<ProgressBar>(c).percent() == 15; }},
    {"meter", made<LedBar>(), [](Control& c) { as<LedBar>(c).setPosition(82); },
     [](Control& c) { return as<LedBar>(c).position() == 82; }},
    {"memo line", made<Memo>(), [](Control& c) { as<Memo>(c).add("0A0B"); },
     [](Control& c) { return as<Memo>(c).count() == 1; }},
    {"geometry and looks", made<Edit>(),
     [](Control& c) {
       c.setRect({16, 61, 1097, 555});
       c.setColor(rgb(250, 250, 250));
       c.setFont({"Arial", 13, 0, true, colors::kRed});
     },
     [](Control& c) { return c.left() == 16 && c.font().bold; }},
    {"hiding an unfocused control", made<Edit>(), [](Control& c) { c.setVisible(false); },
     [](Control& c) { return !c.visible(); }},
    {"disabling an unfocused control", made<ComboBox>(), [](Control& c) { c.setEnabled(false); },
     [](Control& c) { return !c.enabled(); }},
};

TEST_F(ControlsTest, ChangesFromCodeRunNoHandlerButReachTheView) {
  int n = 0;
  for (const SilentCase& tc : kSilentCases) {
    SCOPED_TRACE(tc.what);
    // The form keeps each case's control and refuses a name twice, hence c0, c1 and so on.
    Control& c = tc.make(form, "c" + std::to_string(n++));
    // Handlers and viewChanged are attached only after make, so the texts and items it sets count
    // neither in the log nor as view calls.
    bindEverySlot(*this, c);
    int viewed = 0;
    c.viewChanged = [&] { ++viewed; };
    tc.change(c);
    EXPECT_TRUE(tc.tookEffect(c));
    EXPECT_EQ(log, Log{});
    // A lower bound, because a row may notify more than once, as the one with three setters can.
    EXPECT_GE(viewed, 1);
    log.clear();
  }
}

TEST_F(ControlsTest, SettingTheSameValueAgainDoesNotDisturbTheView) {
  auto& field = form.add<Edit>("field");
  field.setText("5.0 dB");
  auto& list = form.add<ComboBox>("list");
  list.setItems({"1", "2"});
  list.setItemIndex(1);
  int viewed = 0;
  // Attached after the setup; both copies count into the same viewed, so one check covers the
  // field and the list.
  field.viewChanged = list.viewChanged = [&] { ++viewed; };
  field.setText("5.0 dB");
  list.setItemIndex(1);
  field.setVisible(true);
  // The list never had a caption, so the empty one is no change.
  list.setCaption("");
  EXPECT_EQ(viewed, 0);
}

// Check boxes are the exception: setChecked from code runs onClick, once per
// real change, and the handler already reads the new state.
TEST_F(ControlsTest, CheckBoxRunsOnClickOnEveryRealChange) {
  struct Step {
    bool user;  // a user click, or setChecked(to) from code
    bool to;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    Log expected;
  };
  const Case cases[] = {
      {"set from code", {{false, true}}, {"on"}},
      {"set to the state it has", {{false, false}}, {}},
      {"set twice", {{false, true}, {false, true}}, {"on"}},
      {"on then off", {{false, true}, {false, false}}, {"on", "off"}},
      {"user toggles", {{true, false}, {true, false}}, {"on", "off"}},
      {"code, then user", {{false, true}, {true, false}}, {"on", "off"}},
  };
  int n = 0;
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.what);
    auto& box = form.add<CheckBox>("boxes[" + std::to_string(n++) + "]");
    std::vector<std::string> seen;
    box.onClick = [&](Control* s) {
      // The state is read through the sender at the time of the call, so a handler run before the
      // new state is stored would log the old one.
      seen.push_back(static_cast<CheckBox*>(s)->checked() ? "on" : "off");
    };
    for (const Step& s : tc.steps) {
      if (s.user) {
        // A click toggles whatever state the box is in, so the step's to goes unread.
        box.userClick();
      } else {
        box.setChecked(s.to);
      }
    }
    EXPECT_EQ(seen, tc.expected);
  }
}

TEST_F(ControlsTest, RadioButtonRunsOnClickOnlyWhenItTurnsChecked) {
  auto& group = form.add<GroupBox>("group");
  auto& ms = form.add<RadioButton>("ms", group);
  auto& metres = form.add<RadioButton>("metres", group);
  auto& feet = form.add<RadioButton>("feet", group);
  auto& other = form.add<RadioButton>("unmuteOnRecall");  // another parent, another group
  for (RadioButton* r : {&ms, &metres, &feet, &other}) r->onClick = logs("click");
  ms.setChecked(true);
  other.setChecked(true);
  log.clear();

  struct Case {
    const char* what;
    std::function<void()> act;
    Log expected;
    RadioButton* checkedAfter;
  };
  // The rows build on each other: ms is checked, then metres, then none, then feet, so their order
  // matters.
  const Case cases[] = {
      {"press on the checked button", [&] { ms.userClick(); }, {}, &ms},
      {"press on another", [&] { metres.userClick(); }, {"metres.click"}, &metres},
      {"unchecked from code", [&] { metres.setChecked(false); }, {}, nullptr},
      {"checked from code", [&] { feet.setChecked(true); }, {"feet.click"}, &feet},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.what);
    log.clear();
    tc.act();
    EXPECT_EQ(log, tc.expected);
    // checkedAfter is null after the uncheck from code and equals none of the addresses, so all
    // three must read unchecked. Turning metres on also turns ms off, without a click for ms.
    for (RadioButton* r : {&ms, &metres, &feet}) EXPECT_EQ(r->checked(), r == tc.checkedAfter);
    EXPECT_TRUE(other.checked());
  }
}

}  // namespace
}  // namespace z9k
