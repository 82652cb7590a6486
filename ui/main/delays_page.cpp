#include "ui/main/delays_page.h"

#include "device/codec/delay.h"
#include "device/codec/number_text.h"
#include "device/codec/slider.h"
#include "platform/canvas/canvas.h"

namespace z9k {

namespace {

constexpr int kKnobY = 8;
constexpr int kPointerColumn = 12;  // of the knob picture
constexpr int kSliderLeft = 16;
constexpr int kSliderRight = 224;

const char* const kRowLabels[kChannels] = {"Input A",  "Input B",  "Input C",  "Input D",
                                           "Output 1", "Output 2", "Output 3", "Output 4",
                                           "Output 5", "Output 6", "Output 7", "Output 8"};

struct UnitRule {
  const char* suffix;
  double bound;  // the largest number the unit takes
  const char* boundText;
};

constexpr UnitRule kUnits[3] = {
    {" mS", 1000, "1000"}, {" Mt", 344.42, "344.42"}, {" Ft", 1130.05, "1130.05"}};

codec::DelayUnit unitOf(int unit) {
  return static_cast<codec::DelayUnit>(unit);
}

int toSamples(double v, int unit) {
  switch (unitOf(unit)) {
    case codec::DelayUnit::kMetres:
      return codec::MetresToDelaySamples(v);
    case codec::DelayUnit::kFeet:
      return codec::FeetToDelaySamples(v);
    case codec::DelayUnit::kMilliseconds:
      break;
  }
  return codec::MsToDelaySamples(v);
}

double fromSamples(int samples, int unit) {
  switch (unitOf(unit)) {
    case codec::DelayUnit::kMetres:
      return codec::DelaySamplesToMetres(samples);
    case codec::DelayUnit::kFeet:
      return codec::DelaySamplesToFeet(samples);
    case codec::DelayUnit::kMilliseconds:
      break;
  }
  return codec::DelaySamplesToMs(samples);
}

const UnitRule& rule(int unit) {
  return kUnits[unit >= 1 && unit <= 3 ? unit - 1 : 0];
}

}  // namespace

std::string DelayText(int samples, int unit) {
  return codec::FormatDecimals(fromSamples(samples, unit), 2) + rule(unit).suffix;
}

DelaysPage::DelaysPage(PageContext& ctx) : ctx_(ctx) {
  Form& form = ctx.form;
  GroupBox& box = form.add<GroupBox>("RzGroupBox13", *ctx.shell.TabSheets[2], {3, 21, 1046, 476});
  for (int ch = 0; ch < kChannels; ++ch) {
    const int n = ch + 1;
    // Inputs read label, slider, field; outputs field, slider, label.
    const bool input = ch < 4;
    const int row = input ? ch : ch - 4;
    const Rect labelRect =
        input ? Rect{35, 75 + 102 * row, 52, 16} : Rect{787, 49 + 51 * row, 60, 16};
    const Rect sliderRect =
        input ? Rect{89, 68 + 102 * row, 239, 31} : Rect{542, 42 + 51 * row, 239, 31};
    const Rect editRect =
        input ? Rect{335, 73 + 102 * row, 75, 22} : Rect{459, 47 + 51 * row, 75, 22};

    Label& label = form.add<Label>("RzLabel" + std::to_string(199 + n), box, labelRect);
    label.setCaption(kRowLabels[ch]);
    Font f = label.font();
    f.bold = true;
    f.pixelHeight = 13;
    label.setFont(f);

    Picture& pic = form.add<Picture>("Image" + std::to_string(12 + n), box, sliderRect);
    pic.onMouseDown = [this, n](Control*, MouseButton, ShiftState, int x, int y) {
      SliderMouseDown(n, x, y);
    };
    pic.onMouseMove = [this, n](Control*, ShiftState s, int x, int y) {
      SliderMouseMove(n, s, x, y);
    };
    pic.onMouseUp = [this](Control*, MouseButton, ShiftState, int, int) { SliderMouseUp(); };
    pic.onCaptureLost = [this](Control*) { SliderMouseUp(); };

    Edit& edit = form.add<Edit>("RzEdit" + std::to_string(12 + n), box, editRect);
    edit.setText("0.00 mS");
    ctx.fields.bind(edit, {FieldKind::ChannelDelay,
                           [this, n](Edit& e, double v) { applyDelay(n, e, v); }, nullptr});

    for (Control* c : {static_cast<Control*>(&label), static_cast<Control*>(&pic),
                       static_cast<Control*>(&edit)}) {
      c->setVisible(isShownChannel(ch));
    }
    sliders_[std::size_t(ch)] = &pic;
    edits_[std::size_t(ch)] = &edit;
  }

  GroupBox& units = form.add<GroupBox>("RzGroupBox14", box, {885, 37, 128, 132});
  units.setCaption("Units");
  const char* const captions[3] = {"Millisecon", "Metres", "Feet"};
  const Rect rects[3] = {{24, 32, 90, 17}, {24, 64, 90, 17}, {25, 96, 90, 17}};
  for (int u = 1; u <= 3; ++u) {
    RadioButton& b =
        form.add<RadioButton>("RzRadioButton" + std::to_string(u), units, rects[u - 1]);
    b.setCaption(captions[u - 1]);
    units_[std::size_t(u - 1)] = &b;
  }
  // Checked as laid out, before the handlers are bound.
  units_[0]->setChecked(true);
  for (int u = 1; u <= 3; ++u)
    units_[std::size_t(u - 1)]->onClick = [this, u](Control*) { UnitClick(u); };
}

void DelaysPage::drawSlider(int n) {
  Picture& pic = slider(n);
  Canvas c(pic.bitmap());
  c.draw(0, 0, ctx_.pictures.DelaySliderBitmap);
  c.draw(ctx_.model.display.DelayKnobs[std::size_t(n)].x, kKnobY,
         n <= 4 ? ctx_.pictures.InputDelayKnobBitmap : ctx_.pictures.OutputDelayKnobBitmap);
  pic.invalidate();
}

void DelaysPage::DrawSliders() {
  for (int n = 1; n <= kChannels; ++n) drawSlider(n);
}

void DelaysPage::SliderMouseDown(int n, int x, int y) {
  ctx_.shell.pageControl.setFocus();
  // A press beside the knob drags nothing, whatever drag a lost release left.
  ctx_.drag.end();
  const Point k = ctx_.model.display.DelayKnobs[std::size_t(n)];
  if (!(x > k.x && x < k.x + 24 && y > k.y && y < k.y + 14)) return;
  ctx_.drag.begin(slider(n));
  drawSlider(n);
}

void DelaysPage::SliderMouseMove(int n, ShiftState shift, int x, int) {
  if (!ctx_.drag.moveActs(slider(n), shift)) return;
  if (x < kSliderLeft || x > kSliderRight) return;
  ctx_.model.display.DelayKnobs[std::size_t(n)].x = x - kPointerColumn;
  drawSlider(n);
  const int samples = codec::SliderXToDelaySamples(x);
  ctx_.model.settings.DelaySamples[std::size_t(n)] = samples;
  Edit& e = delayEdit(n);
  e.setText(DelayText(samples, ctx_.model.settings.DelayUnit));
  ctx_.fields.noteShown(e);
  ctx_.queue.QueueDelayMessage(n - 1);
}

void DelaysPage::SliderMouseUp() {
  ctx_.drag.end();
}

void DelaysPage::applyDelay(int n, Edit& e, double v) {
  const int unit = ctx_.model.settings.DelayUnit;
  // Bounds go in as text and are read back like a typed value; nothing pasted
  // below zero may reach the samples either.
  if (v > rule(unit).bound) {
    e.setText(rule(unit).boundText);
  } else if (v < 0) {
    e.setText("0");
  }
  const int s = toSamples(codec::TextToNumber(e.text()).value(), unit);
  e.setText(DelayText(s, unit));
  // The stored samples come from the text now shown, which in metres and feet
  // can differ from s by a sample.
  const int shown = codec::DelayTextToSamples(e.text(), unitOf(unit)).value();
  ctx_.model.settings.DelaySamples[std::size_t(n)] = shown;
  ctx_.model.display.DelayKnobs[std::size_t(n)].x =
      codec::DelaySamplesToSliderX(shown) - kPointerColumn;
  drawSlider(n);
  ctx_.queue.QueueDelayMessage(n - 1);
}

void DelaysPage::UnitClick(int unit) {
  for (int n = 1; n <= kChannels; ++n) {
    Edit& e = delayEdit(n);
    e.setText(DelayText(ctx_.model.settings.DelaySamples[std::size_t(n)], unit));
    ctx_.fields.noteShown(e);
  }
  ctx_.model.settings.DelayUnit = unit;
}

}  // namespace z9k
