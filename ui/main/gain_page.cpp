/*
 * Sets a channel's gain from a fader drag or a typed value and keeps the gain code, the field text
 * and the knob row in agreement. Both routes settle the text first and derive the code or the knob
 * from it, then queue a gain message. One fader at a time is the selected one and carries a
 * different knob picture; the display state remembers it and the one before, so that the older
 * knob can be drawn normal again.
 */
#include "ui/main/gain_page.h"

#include <string>

#include "device/codec/gain.h"
#include "device/codec/number_text.h"
#include "device/codec/tables.h"
#include "platform/canvas/canvas.h"
#include "ui/shared/channel_title.h"
#include "ui/shared/fader.h"

namespace z9k {

namespace {

constexpr int kKnobX = 24;
constexpr int kTravelTop = 27;      // +12.0 dB
constexpr int kTravelBottom = 313;  // -40.0 dB
// Subtracted from the pointer row to get the knob's top, which therefore runs from 16 to 302.
constexpr int kKnobLine = 11;       // the knob's level row

const char* const kStripCaptions[kChannels] = {" Input A ", " Input B ", " Input C ", " Input D ",
                                               "Output 1",  "Output 2",  "Output 3",  "Output 4",
                                               "Output 5",  "Output 6",  "Output 7",  "Output 8"};

// The output strips stand apart from the inputs.
int stripLeft(int ch) {
  // Strips are 80 wide and 88 apart. Input D ends at 267 + 80 = 347 and Output 1 starts at 371,
  // leaving 24 pixels between the groups instead of 8.
  return ch < 4 ? 3 + 88 * ch : 371 + 88 * (ch - 4);
}

std::string dbText(double dB) {
  return codec::formatDecimals(dB, 1) + " dB";
}

// The model keeps the gains, knobs and selected fader by channel number 1..12.
std::size_t number(int ch) {
  return std::size_t(ch + 1);
}

}  // namespace

GainPage::GainPage(PageContext& ctx) : ctx_(ctx) {
  Form& form = ctx.form;
  TabSheet& page = ctx.shell.gainPage;
  for (int ch = 0; ch < kChannels; ++ch) {
    GroupBox& box =
        form.add<GroupBox>(indexedName("gainStrips", ch), page, {stripLeft(ch), 21, 80, 490});
    box.setColor(colors::kMenu);
    // Hiding the box hides the title, fader and field inside it, so they need no calls of their
    // own.
    box.setVisible(isShownChannel(ch));
    addChannelTitle(form, indexedName("gainTitles", ch), box, {2, 13, 76, 19}, kStripCaptions[ch]);

    Picture& pic = form.add<Picture>(indexedName("faders", ch), box, {12, 55, 46, 330});
    pic.onMouseDown = [this, ch](Control*, MouseButton, ShiftState, int x, int y) {
      faderPressed(ch, x, y);
    };
    pic.onMouseMove = [this, ch](Control*, ShiftState s, int x, int y) {
      faderMouseMoved(ch, s, x, y);
    };
    pic.onMouseUp = [this](Control*, MouseButton, ShiftState, int, int) { faderReleased(); };
    pic.onCaptureLost = [this](Control*) { faderReleased(); };

    Edit& edit = form.add<Edit>(indexedName("gainFields", ch), box, {5, 396, 70, 22});
    edit.setText("12.0 dB");
    ctx.fields.bind(
        edit, {FieldKind::ChannelGain, [this, ch](Edit& e, double) { applyGain(ch, e); }, nullptr});

    strips_[std::size_t(ch)] = &box;
    faders_[std::size_t(ch)] = &pic;
    gainFields_[std::size_t(ch)] = &edit;
  }
}

const Bitmap& GainPage::normalKnob(int ch) const {
  return ch < 4 ? ctx_.pictures.inputKnob : ctx_.pictures.outputKnob;
}

void GainPage::drawFader(int ch, const Bitmap& knob) {
  Picture& pic = fader(ch);
  Canvas c(pic.bitmap());
  c.draw(0, 0, ctx_.pictures.faderBackground);
  c.draw(kKnobX, ctx_.display.faderKnobs[number(ch)].y, knob);
  pic.invalidate();
}

void GainPage::drawFaders() {
  for (int ch = 0; ch < kChannels; ++ch) drawFader(ch, normalKnob(ch));
}

void GainPage::redrawPreviousFader() {
  const int p = ctx_.display.previousFader;
  // The stored number counts from 1 and drawFader from 0. A number outside 1..12 stands for no
  // fader and draws nothing.
  if (p >= 1 && p <= kChannels) drawFader(p - 1, normalKnob(p - 1));
}

// With fader number 3 selected, selectFader(6) records 3 as previous and 7 as selected, redraws
// index 2 with its normal knob and then index 6 with the selected one. Selecting the same fader
// again skips the first redraw. The knob row must already be up to date, because drawFader reads
// it.
void GainPage::selectFader(int ch) {
  DisplayState& d = ctx_.display;
  d.previousFader = d.selectedFader;
  d.selectedFader = int(number(ch));
  if (d.previousFader != d.selectedFader) redrawPreviousFader();
  drawFader(ch, ctx_.pictures.selectedKnob);
}

void GainPage::faderPressed(int ch, int x, int y) {
  // A field that holds the focus applies before anything is dragged.
  ctx_.shell.pageControl.setFocus();
  // A press beside the knob drags nothing, whatever drag a lost release left.
  ctx_.drag.end();
  // Read after the focus change, because an applied gain field may just have moved this very knob.
  const int top = ctx_.display.faderKnobs[number(ch)].y;
  if (!(x > kKnobX && x < kKnobX + 17 && y > top && y < top + 25)) return;
  selectFader(ch);
  ctx_.drag.begin(fader(ch));
}

void GainPage::faderMouseMoved(int ch, ShiftState shift, int, int y) {
  if (!ctx_.drag.moveActs(fader(ch), shift)) return;
  // Rows outside the travel are dropped, not clamped, so the last accepted level stays.
  if (y < kTravelTop || y > kTravelBottom) return;
  ctx_.display.faderKnobs[number(ch)].y = y - kKnobLine;
  // The press that began the drag has already selected this fader, so the selected knob is the
  // right picture.
  drawFader(ch, ctx_.pictures.selectedKnob);
  Edit& e = gainField(ch);
  e.setText(dbText(faderYToGainDb(y)));
  ctx_.fields.noteShown(e);
  // The fader only makes table values, so the exact lookup finds each one.
  ctx_.model.settings.channelGainCode[number(ch)] = codec::gainTextToCodeExact(e.text()).value();
  ctx_.queue.queueGainMessage(ch);
}

void GainPage::faderReleased() {
  ctx_.drag.end();
}

// The number handed to the handler is not used; the text is converted to a code, and the table
// value of that code replaces the text. The field thus shows the gain that is stored, even when
// something between two table values was typed.
void GainPage::applyGain(int ch, Edit& e) {
  // The frame has read the text as a number, so the conversion has one too.
  const int code = codec::channelGainTextToCode(e.text()).value();
  ctx_.model.settings.channelGainCode[number(ch)] = code;
  e.setText(dbText(codec::kGainTable[std::size_t(code - codec::kGainCodeFirst)]));
  // Needs the rewritten text, and has to come before selectFader, which draws the knob at this
  // row.
  ctx_.display.faderKnobs[number(ch)].y = gainTextToFaderY(e.text()).value();
  selectFader(ch);
  ctx_.queue.queueGainMessage(ch);
}

}  // namespace z9k
