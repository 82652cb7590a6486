/*
 * Keeps three views of each channel's delay in step: the sample count in the model, the knob
 * column in the display state and the text in the field. A drag goes from pointer column to
 * samples to text, while a typed value goes from text to samples to knob, and both end by queueing
 * a delay message for the channel. A change of unit only rewrites the texts from the stored
 * samples, so nothing is queued for it here. The page's own arrays run 0..11 but the model and
 * knob arrays 1..12, with number() converting between them.
 */
#include "ui/main/delays_page.h"

#include "device/codec/delay.h"
#include "device/codec/number_text.h"
#include "platform/canvas/canvas.h"
#include "ui/shared/slider.h"

namespace z9k {

namespace {

constexpr int kKnobY = 8;
// The knob is drawn this far left of the pointer, so the pointer travel of 16 to 224 puts its left
// edge at 4 to 212.
constexpr int kPointerColumn = 12;  // of the knob picture
constexpr int kSliderLeft = 16;
constexpr int kSliderRight = 224;

const char* const kRowLabels[kChannels] = {"Input A",  "Input B",  "Input C",  "Input D",
                                           "Output 1", "Output 2", "Output 3", "Output 4",
                                           "Output 5", "Output 6", "Output 7", "Output 8"};

// boundText has to read back as bound, because applyDelay writes the text into the field and
// converts that.
struct UnitRule {
  const char* suffix;
  double bound;  // the largest number the unit takes
  const char* boundText;
};

// Indexed by the unit's value minus one. Each suffix is exactly three characters, and the program
// refresh depends on that when it cuts three characters off delayText to get the bare number.
constexpr UnitRule kUnits[3] = {
    {" mS", 1000, "1000"}, {" Mt", 344.42, "344.42"}, {" Ft", 1130.05, "1130.05"}};

// Milliseconds leaves the switch and shares the last return with a value that matches no case,
// which agrees with the fallback in rule().
int toSamples(double v, codec::DelayUnit unit) {
  switch (unit) {
    case codec::DelayUnit::Metres:
      return codec::metresToDelaySamples(v);
    case codec::DelayUnit::Feet:
      return codec::feetToDelaySamples(v);
    case codec::DelayUnit::Milliseconds:
      break;
  }
  return codec::msToDelaySamples(v);
}

double fromSamples(int samples, codec::DelayUnit unit) {
  switch (unit) {
    case codec::DelayUnit::Metres:
      return codec::delaySamplesToMetres(samples);
    case codec::DelayUnit::Feet:
      return codec::delaySamplesToFeet(samples);
    case codec::DelayUnit::Milliseconds:
      break;
  }
  return codec::delaySamplesToMs(samples);
}

// The model keeps the delays and knobs by channel number 1..12.
std::size_t number(int ch) {
  return std::size_t(ch + 1);
}

// A value outside 1..3 gets the millisecond entry instead of an index past the table.
const UnitRule& rule(codec::DelayUnit unit) {
  const int i = int(unit) - 1;
  return kUnits[i >= 0 && i < 3 ? i : 0];
}

}  // namespace

std::string delayText(int samples, codec::DelayUnit unit) {
  return codec::formatDecimals(fromSamples(samples, unit), 2) + rule(unit).suffix;
}

DelaysPage::DelaysPage(PageContext& ctx) : ctx_(ctx) {
  Form& form = ctx.form;
  GroupBox& box = form.add<GroupBox>("delaysGroup", ctx.shell.delaysPage, {3, 21, 1046, 476});
  for (int ch = 0; ch < kChannels; ++ch) {
    // Inputs read label, slider, field; outputs field, slider, label.
    const bool input = ch < 4;
    // Four input rows 102 pixels apart take the same height as eight output rows 51 apart. Channel
    // 5 is output row 1, so its label sits at 49 + 51 = 100.
    const int row = input ? ch : ch - 4;
    const Rect labelRect =
        input ? Rect{35, 75 + 102 * row, 52, 16} : Rect{787, 49 + 51 * row, 60, 16};
    const Rect sliderRect =
        input ? Rect{89, 68 + 102 * row, 239, 31} : Rect{542, 42 + 51 * row, 239, 31};
    const Rect editRect =
        input ? Rect{335, 73 + 102 * row, 75, 22} : Rect{459, 47 + 51 * row, 75, 22};

    Label& label = form.add<Label>(indexedName("delayTitles", ch), box, labelRect);
    label.setCaption(kRowLabels[ch]);
    Font f = label.font();
    f.bold = true;
    f.pixelHeight = 13;
    label.setFont(f);

    Picture& pic = form.add<Picture>(indexedName("delaySliders", ch), box, sliderRect);
    pic.onMouseDown = [this, ch](Control*, MouseButton, ShiftState, int x, int y) {
      sliderPressed(ch, x, y);
    };
    pic.onMouseMove = [this, ch](Control*, ShiftState s, int x, int y) {
      sliderMouseMoved(ch, s, x, y);
    };
    pic.onMouseUp = [this](Control*, MouseButton, ShiftState, int, int) { sliderReleased(); };
    // A drag can lose the mouse without a button release, so lost capture ends it in the same way.
    pic.onCaptureLost = [this](Control*) { sliderReleased(); };

    Edit& edit = form.add<Edit>(indexedName("delayFields", ch), box, editRect);
    edit.setText("0.00 mS");
    ctx.fields.bind(edit, {FieldKind::ChannelDelay,
                           [this, ch](Edit& e, double v) { applyDelay(ch, e, v); }, nullptr});

    for (Control* c : {static_cast<Control*>(&label), static_cast<Control*>(&pic),
                       static_cast<Control*>(&edit)}) {
      c->setVisible(isShownChannel(ch));
    }
    delaySliders_[std::size_t(ch)] = &pic;
    delayFields_[std::size_t(ch)] = &edit;
  }

  GroupBox& units = form.add<GroupBox>("delayUnitGroup", box, {885, 37, 128, 132});
  units.setCaption("Units");
  const char* const names[3] = {"millisecondsButton", "metresButton", "feetButton"};
  const char* const captions[3] = {"Millisecon", "Metres", "Feet"};
  const Rect rects[3] = {{24, 32, 90, 17}, {24, 64, 90, 17}, {25, 96, 90, 17}};
  for (std::size_t i = 0; i < 3; ++i) {
    RadioButton& b = form.add<RadioButton>(names[i], units, rects[i]);
    b.setCaption(captions[i]);
    unitButtons_[i] = &b;
  }
  // Milliseconds checked as laid out, before the handlers are bound.
  unitButtons_[0]->setChecked(true);
  for (codec::DelayUnit unit :
       {codec::DelayUnit::Milliseconds, codec::DelayUnit::Metres, codec::DelayUnit::Feet})
    unitButton(unit).onClick = [this, unit](Control*) { unitClicked(unit); };
}

void DelaysPage::drawSlider(int ch) {
  Picture& pic = delaySlider(ch);
  Canvas c(pic.bitmap());
  c.draw(0, 0, ctx_.pictures.delaySliderBackground);
  // Drawn after the background, which has just covered the knob at its old column.
  c.draw(ctx_.display.delayKnobs[number(ch)].x, kKnobY,
         ch < 4 ? ctx_.pictures.inputDelayKnob : ctx_.pictures.outputDelayKnob);
  pic.invalidate();
}

void DelaysPage::drawSliders() {
  for (int ch = 0; ch < kChannels; ++ch) drawSlider(ch);
}

void DelaysPage::sliderPressed(int ch, int x, int y) {
  ctx_.shell.pageControl.setFocus();
  // A press beside the knob drags nothing, whatever drag a lost release left.
  ctx_.drag.end();
  // Read after the focus change, since a delay field that applies on losing the focus moves its
  // knob.
  const Point k = ctx_.display.delayKnobs[number(ch)];
  // The edges themselves do not count: with the knob at column 4, a press takes hold from 5 to 27.
  if (!(x > k.x && x < k.x + 24 && y > k.y && y < k.y + 14)) return;
  ctx_.drag.begin(delaySlider(ch));
  drawSlider(ch);
}

void DelaysPage::sliderMouseMoved(int ch, ShiftState shift, int x, int) {
  if (!ctx_.drag.moveActs(delaySlider(ch), shift)) return;
  // A move outside the travel is ignored, not clamped, so knob, text and samples stay as the last
  // accepted move left them.
  if (x < kSliderLeft || x > kSliderRight) return;
  ctx_.display.delayKnobs[number(ch)].x = x - kPointerColumn;
  drawSlider(ch);
  // The conversion takes the pointer column, not the shifted knob column: at x = 100 the knob is
  // drawn at 88 but 100 is converted.
  const int samples = sliderXToDelaySamples(x);
  ctx_.model.settings.delaySamples[number(ch)] = samples;
  Edit& e = delayField(ch);
  e.setText(delayText(samples, ctx_.model.settings.delayUnit));
  ctx_.fields.noteShown(e);
  ctx_.queue.queueDelayMessage(ch);
}

void DelaysPage::sliderReleased() {
  ctx_.drag.end();
}

// Runs as the apply handler bound to the field. A value within bounds leaves the text as typed;
// typing 500 with metres selected first turns the field into 344.42, and that is what gets
// converted. The text is then rewritten with its suffix before the final samples are read from it.
void DelaysPage::applyDelay(int ch, Edit& e, double v) {
  const codec::DelayUnit unit = ctx_.model.settings.delayUnit;
  // Bounds go in as text and are read back like a typed value; nothing pasted
  // below zero may reach the samples either.
  if (v > rule(unit).bound) {
    e.setText(rule(unit).boundText);
  } else if (v < 0) {
    e.setText("0");
  }
  const int s = toSamples(codec::textToNumber(e.text()).value(), unit);
  e.setText(delayText(s, unit));
  // The stored samples come from the text now shown, which in metres and feet
  // can differ from s by a sample.
  const int shown = codec::delayTextToSamples(e.text(), unit).value();
  ctx_.model.settings.delaySamples[number(ch)] = shown;
  // Set before drawSlider, which takes the column from here. The same 12 pixels are subtracted as
  // in a drag, so both routes place the knob alike.
  ctx_.display.delayKnobs[number(ch)].x = delaySamplesToSliderX(shown) - kPointerColumn;
  drawSlider(ch);
  ctx_.queue.queueDelayMessage(ch);
}

// The texts are built with the unit passed in, and the model takes that unit once all twelve are
// rewritten. Converting from samples rather than from the old text keeps rounding from building up
// over repeated changes.
void DelaysPage::unitClicked(codec::DelayUnit unit) {
  for (int ch = 0; ch < kChannels; ++ch) {
    Edit& e = delayField(ch);
    e.setText(delayText(ctx_.model.settings.delaySamples[number(ch)], unit));
    ctx_.fields.noteShown(e);
  }
  ctx_.model.settings.delayUnit = unit;
}

}  // namespace z9k
