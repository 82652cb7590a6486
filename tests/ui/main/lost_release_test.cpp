// A drag whose release never came: a box opened mid-drag or the capture went
// elsewhere. The drag is over, and a later press beside the knob or handle
// with a held move drags nothing.
#include <gtest/gtest.h>

#include <string_view>

#include "tests/ui/main/pages_fixture.h"

namespace z9k {
namespace {

struct LostRelease : test::PagesFixture {};

// A picture of the window with a knob or handle at `grab` and the value a
// drag on it changes.
struct DragTarget {
  const char* name;
  const char* page;
  Picture& (*picture)(LostRelease&);
  Point grab;
  Point beside;
  int (*value)(LostRelease&);
};

const DragTarget kTargets[] = {
    {"fader of In A",
     "gainPage",
     [](LostRelease& f) -> Picture& { return f.pages().gain.fader(0); },
     {30, 28},
     {30, 200},
     [](LostRelease& f) { return f.settings().channelGainCode[1]; }},
    {"delay slider of In A",
     "delaysPage",
     [](LostRelease& f) -> Picture& { return f.pages().delays.delaySlider(0); },
     {0, 0},
     {500, 30},
     [](LostRelease& f) { return f.settings().delaySamples[1]; }},
    {"EQ graph of Out 1",
     "channelPages[4]",
     [](LostRelease& f) -> Picture& { return f.window->filters().eqGraph(4); },
     {0, 0},
     {700, 250},
     [](LostRelease& f) { return f.settings().eqFreqCode[24]; }},
};

struct Loss {
  const char* name;
  void (*lose)(LostRelease&, Picture&);
};

const Loss kLosses[] = {
    {"a message box", [](LostRelease& f, Picture&) { f.dialogs.showMessage("Disconnect."); }},
    {"a file dialog",
     [](LostRelease& f, Picture&) { f.dialogs.runFileDialog(FileDialogRequest{}); }},
    {"a lost capture", [](LostRelease&, Picture& p) { p.userCaptureLost(); }},
};

// Where a press grabs the knob or handle as it stands now.
Point grabPoint(LostRelease& f, const DragTarget& t) {
  if (t.page == std::string_view("delaysPage")) {
    const Point k = f.display().delayKnobs[1];
    return {k.x + 12, k.y + 7};
  }
  if (t.page == std::string_view("channelPages[4]")) return f.display().bandHandles[24];
  return t.grab;
}

TEST_F(LostRelease, APressBesideTheKnobAfterALostReleaseDragsNothing) {
  for (const DragTarget& t : kTargets) {
    for (const Loss& l : kLosses) {
      SCOPED_TRACE(std::string(t.name) + ", " + l.name);
      window->showPage(get<TabSheet>(t.page));
      Picture& p = t.picture(*this);
      const Point g = grabPoint(*this, t);
      p.userMouseDown(MouseButton::Left, kHeld, g.x, g.y);
      ASSERT_TRUE(display().dragging);
      l.lose(*this, p);
      EXPECT_FALSE(display().dragging);
      queue.take();
      const int before = t.value(*this);
      p.userMouseDown(MouseButton::Left, kHeld, t.beside.x, t.beside.y);
      p.userMouseMove(kHeld, t.beside.x + 40, t.beside.y - 60);
      EXPECT_EQ(t.value(*this), before);
      EXPECT_TRUE(queue.none());
      p.userMouseUp(MouseButton::Left, 0, 0, 0);
    }
  }
}

}  // namespace
}  // namespace z9k
