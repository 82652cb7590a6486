#include "ui/main/gain_page.h"

#include <string>

#include "device/codec/fader.h"
#include "device/codec/gain.h"
#include "device/codec/number_text.h"
#include "device/codec/tables.h"
#include "platform/canvas/canvas.h"
#include "ui/shared/channel_title.h"

namespace z9k {

namespace {

constexpr int kKnobX = 24;
constexpr int kTravelTop = 27;      // +12.0 dB
constexpr int kTravelBottom = 313;  // -40.0 dB
constexpr int kKnobLine = 11;       // the knob's level row

const char* const kStripCaptions[kChannels] = {" Input A ", " Input B ", " Input C ", " Input D ",
                                               "Output 1",  "Output 2",  "Output 3",  "Output 4",
                                               "Output 5",  "Output 6",  "Output 7",  "Output 8"};

// The output strips stand apart from the inputs.
int stripLeft(int ch) {
  return ch < 4 ? 3 + 88 * ch : 371 + 88 * (ch - 4);
}

std::string dbText(double dB) {
  return codec::FormatDecimals(dB, 1) + " dB";
}

}  // namespace

GainPage::GainPage(PageContext& ctx) : ctx_(ctx) {
  Form& form = ctx.form;
  TabSheet& page = *ctx.shell.TabSheets[1];
  for (int ch = 0; ch < kChannels; ++ch) {
    const int n = ch + 1;
    const std::string num = std::to_string(n);
    GroupBox& box = form.add<GroupBox>("RzGroupBox" + num, page, {stripLeft(ch), 21, 80, 490});
    box.setColor(colors::menu);
    box.setVisible(isShownChannel(ch));
    addChannelTitle(form, "RzLabel" + num, box, {2, 13, 76, 19}, kStripCaptions[ch]);

    Picture& pic = form.add<Picture>("Image" + num, box, {12, 55, 46, 330});
    pic.onMouseDown = [this, n](Control*, MouseButton, ShiftState, int x, int y) {
      FaderMouseDown(n, x, y);
    };
    pic.onMouseMove = [this, n](Control*, ShiftState s, int x, int y) {
      FaderMouseMove(n, s, x, y);
    };
    pic.onMouseUp = [this](Control*, MouseButton, ShiftState, int, int) { FaderMouseUp(); };
    pic.onCaptureLost = [this](Control*) { FaderMouseUp(); };

    Edit& edit = form.add<Edit>("RzEdit" + num, box, {5, 396, 70, 22});
    edit.setText("12.0 dB");
    ctx.fields.bind(
        edit, {FieldKind::ChannelGain, [this, n](Edit& e, double) { applyGain(n, e); }, nullptr});

    strips_[std::size_t(ch)] = &box;
    faders_[std::size_t(ch)] = &pic;
    edits_[std::size_t(ch)] = &edit;
  }
}

const Bitmap& GainPage::normalKnob(int n) const {
  return n <= 4 ? ctx_.pictures.InputKnobBitmap : ctx_.pictures.OutputKnobBitmap;
}

void GainPage::drawFader(int n, const Bitmap& knob) {
  Picture& pic = fader(n);
  Canvas c(pic.bitmap());
  c.draw(0, 0, ctx_.pictures.FaderBitmap);
  c.draw(kKnobX, ctx_.model.display.FaderKnobs[std::size_t(n)].y, knob);
  pic.invalidate();
}

void GainPage::DrawFaders() {
  for (int n = 1; n <= kChannels; ++n) drawFader(n, normalKnob(n));
}

void GainPage::RedrawPreviousFader() {
  const int p = ctx_.model.display.PreviousFader;
  if (p >= 1 && p <= kChannels) drawFader(p, normalKnob(p));
}

void GainPage::SelectFader(int n) {
  DisplayState& d = ctx_.model.display;
  d.PreviousFader = d.SelectedFader;
  d.SelectedFader = n;
  if (d.PreviousFader != n) RedrawPreviousFader();
  drawFader(n, ctx_.pictures.SelectedKnobBitmap);
}

void GainPage::FaderMouseDown(int n, int x, int y) {
  // A field that holds the focus applies before anything is dragged.
  ctx_.shell.pageControl.setFocus();
  // A press beside the knob drags nothing, whatever drag a lost release left.
  ctx_.drag.end();
  const int top = ctx_.model.display.FaderKnobs[std::size_t(n)].y;
  if (!(x > kKnobX && x < kKnobX + 17 && y > top && y < top + 25)) return;
  SelectFader(n);
  ctx_.drag.begin(fader(n));
}

void GainPage::FaderMouseMove(int n, ShiftState shift, int, int y) {
  if (!ctx_.drag.moveActs(fader(n), shift)) return;
  if (y < kTravelTop || y > kTravelBottom) return;
  ctx_.model.display.FaderKnobs[std::size_t(n)].y = y - kKnobLine;
  drawFader(n, ctx_.pictures.SelectedKnobBitmap);
  Edit& e = gainEdit(n);
  e.setText(dbText(codec::FaderYToGainDb(y)));
  ctx_.fields.noteShown(e);
  // The fader only makes table values, so the exact lookup finds each one.
  ctx_.model.settings.ChannelGainCode[std::size_t(n)] =
      codec::GainTextToCodeExact(e.text()).value();
  ctx_.queue.QueueGainMessage(n - 1);
}

void GainPage::FaderMouseUp() {
  ctx_.drag.end();
}

void GainPage::applyGain(int n, Edit& e) {
  // The frame has read the text as a number, so the conversion has one too.
  const int code = codec::ChannelGainTextToCode(e.text()).value();
  ctx_.model.settings.ChannelGainCode[std::size_t(n)] = code;
  e.setText(dbText(codec::GainTable[std::size_t(code - codec::kGainCodeFirst)]));
  ctx_.model.display.FaderKnobs[std::size_t(n)].y = codec::GainTextToFaderY(e.text()).value();
  SelectFader(n);
  ctx_.queue.QueueGainMessage(n - 1);
}

}  // namespace z9k
