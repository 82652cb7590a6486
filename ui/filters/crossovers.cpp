#include "ui/filters/crossovers.h"

#include <string>
#include <vector>

#include "device/codec/frequency.h"
#include "device/codec/number_text.h"
#include "device/codec/tables.h"
#include "ui/filters/code_texts.h"
#include "ui/filters/crossover_curves.h"
#include "ui/shared/channel_title.h"

namespace z9k {

namespace {

constexpr Rect kGroupRect{29, 8, 284, 185};
constexpr Color kLabelGround = rgb(21, 141, 243);
constexpr int kLowCode = codec::kFrequencyCodeFirst;  // "<19.7"
constexpr int kHighCode = codec::kFrequencyCodeLast;  // ">21900"

const std::vector<std::string> kHighpassItems = {
    "12db-Bworth", "12db-Bessel", "12db-Lnkwtz", "18db-Bworth", "18db-Bessel", "24db-Bworth",
    "24db-Bessel", "24db-Lnkwtz", "48db-Bworth", "48db-Bessel", "48db-Lnkwtz"};
// The low-pass list has no "18db-Bessel".
const std::vector<std::string> kLowpassItems = {
    "12db-Bworth", "12db-Bessel", "12db-Lnkwtz", "18db-Bworth", "24db-Bworth",
    "24db-Bessel", "24db-Lnkwtz", "48db-Bworth", "48db-Bessel", "48db-Lnkwtz"};

// The controls of one filter row: its caption's top and the top of its field
// and of its list.
struct FilterRow {
  int captionTop;
  int fieldTop;
  int typeCaptionTop;
  int listTop;
};
constexpr FilterRow kRows[] = {{43, 39, 78, 74}, {113, 109, 148, 144}};
constexpr const char* kOutputCaptions[2][2] = {{"   Highpass Filter   ", "    Type   "},
                                               {"   Lowpass Filter   ", "     Type   "}};
constexpr const char* kInputCaptions[2][2] = {{"     HPF    ", "     Type   "},
                                              {"     LPF     ", "     Type   "}};

// Clear of the band groups' labels.
std::string labelName(int n) {
  return "RzLabel" + std::to_string(700 + n);
}

Label& title(Form& form, int label, GroupBox& group, const std::string& text) {
  return addChannelTitle(form, labelName(label), group, {2, 11, 279, 19}, text);
}

Label& caption(Form& form, int label, GroupBox& group, int top, const char* text) {
  Label& l = form.add<Label>(labelName(label), group, {26, top, 110, 16});
  l.setCaption(text);
  l.setColor(kLabelGround);
  Font f = l.font();
  f.color = colors::white;
  l.setFont(f);
  return l;
}

}  // namespace

Crossovers::Crossovers(FilterContext& ctx) : ctx_(ctx) {
  for (int ch = 0; ch < 4; ++ch) makeInputGroup(ch);
  for (int n = 1; n <= kOutputs; ++n) makeOutputGroup(n);
}

void Crossovers::makeOutputGroup(int n) {
  Form& form = ctx_.form;
  GroupBox& group = form.add<GroupBox>("RzGroupBox" + std::to_string(36 + n),
                                       channelSheet(ctx_.shell, 3 + n), kGroupRect);
  groups_[std::size_t(n - 1)] = &group;
  int label = 5 * (3 + n);
  title(form, label++, group, "Output " + std::to_string(n));
  // In tab order: high-pass field and list, then low-pass field and list.
  for (int lowpass = 0; lowpass < 2; ++lowpass) {
    const int i = 2 * (n - 1) + lowpass;
    const FilterRow& row = kRows[lowpass];
    caption(form, label++, group, row.captionTop, kOutputCaptions[lowpass][0]);
    caption(form, label++, group, row.typeCaptionTop, kOutputCaptions[lowpass][1]);
    Edit& e = form.add<Edit>("RzEdit" + std::to_string((lowpass ? 256 : 244) + n), group,
                             {146, row.fieldTop, 92, 22});
    e.setText(CrossoverText(lowpass ? kHighCode : kLowCode));
    ctx_.fields.bind(e, {FieldKind::CrossoverFreq, [this, i](Edit& f, double) { applyFreq(f, i); },
                         [this, &e, i] { select(e, i); }});
    SpinButtons& pair =
        form.add<SpinButtons>("RzSpinButtons" + std::to_string((lowpass ? 232 : 220) + n), group,
                              {238, row.fieldTop, 16, 21});
    pair.onUpRightClick = [this, i](Control*) { SpinClick(i, true); };
    pair.onDownLeftClick = [this, i](Control*) { SpinClick(i, false); };
    ComboBox& list = form.add<ComboBox>("RzComboBox" + std::to_string((lowpass ? 114 : 102) + n),
                                        group, {146, row.listTop, 111, 22});
    list.setItems(lowpass ? kLowpassItems : kHighpassItems);
    list.setItemIndex(0);
    list.onChange = [this, &list, i](Control*) { CrossoverTypeChange(list, i); };
    fields_[std::size_t(i)] = &e;
    spins_[std::size_t(i)] = &pair;
    types_[std::size_t(i)] = &list;
  }
}

// Inputs have no crossover: the group shows its title over hidden controls
// that only select their text and take the snapshot.
void Crossovers::makeInputGroup(int ch) {
  Form& form = ctx_.form;
  GroupBox& group = form.add<GroupBox>("RzGroupBox" + std::to_string(90 + ch),
                                       channelSheet(ctx_.shell, ch), kGroupRect);
  inputGroups_[std::size_t(ch)] = &group;
  int label = 5 * ch;
  title(form, label++, group, std::string(" Input ") + "ABCD"[ch]);
  for (int lowpass = 0; lowpass < 2; ++lowpass) {
    const FilterRow& row = kRows[lowpass];
    std::vector<Control*> hidden = {
        &caption(form, label++, group, row.captionTop, kInputCaptions[lowpass][0]),
        &caption(form, label++, group, row.typeCaptionTop, kInputCaptions[lowpass][1])};
    Edit& e = form.add<Edit>("RzEdit" + std::to_string((lowpass ? 253 : 241) + ch), group,
                             {146, row.fieldTop, 92, 22});
    e.setText(CrossoverText(lowpass ? kHighCode : kLowCode));
    e.onClick = [this](Control* s) { ctx_.fields.Click(s); };
    e.onEnter = [this](Control* s) { ctx_.fields.Enter(s); };
    ComboBox& list = form.add<ComboBox>("RzComboBox" + std::to_string((lowpass ? 111 : 99) + ch),
                                        group, {146, row.listTop, 111, 22});
    list.setItems(lowpass ? kLowpassItems : kHighpassItems);
    list.setItemIndex(0);
    hidden.push_back(&e);
    hidden.push_back(&list);
    hidden.push_back(
        &form.add<SpinButtons>("RzSpinButtons" + std::to_string((lowpass ? 229 : 217) + ch), group,
                               {238, row.fieldTop, 16, 21}));
    for (Control* c : hidden) c->setVisible(false);
  }
}

// A spin may leave "<19.7" or ">21900" in the focused field; read back as
// the frequency those codes stand for, so a later apply keeps what was spun
// instead of restoring the text from before the spin.
void Crossovers::select(Edit& e, int i) {
  ctx_.model.display.CurrentCrossover = i;
  if (e.text() == ctx_.model.display.EditTextSnapshot) return;
  const int code = ctx_.model.settings.CrossoverFreqCode[std::size_t(i)];
  if ((code == kLowCode || code == kHighCode) && e.text() == CrossoverText(code))
    e.setText(EqFreqText(code));
}

void Crossovers::applyFreq(Edit& e, int i) {
  // The field protocol has read the text as a number, so the conversion has one.
  const int code = codec::FreqTextToCrossoverCode(e.text()).value();
  ctx_.model.settings.CrossoverFreqCode[std::size_t(i)] = code;
  e.setText(CrossoverText(code));
  RedrawOutputGraph(i);
  ctx_.queue.QueueCrossoverMessage();
}

void Crossovers::RedrawOutputGraph(int i) {
  const int ch = 4 + i / 2;
  const int type = ctx_.model.settings.CrossoverType[std::size_t(i)];
  ctx_.graphs.DrawEqGrid(ch);
  if (i % 2 == 0)
    ctx_.graphs.ComputeHighpassCurve(type);
  else
    ctx_.graphs.ComputeLowpassCurve(type);
  ctx_.graphs.DrawBandHandles(ch);
}

void Crossovers::CrossoverTypeChange(ComboBox& list, int i) {
  ctx_.model.display.CurrentCrossover = i;
  int& type = ctx_.model.settings.CrossoverType[std::size_t(i)];
  // A list showing no selection keeps the type the processor holds.
  if (list.itemIndex() >= 0) type = list.itemIndex();
  RedrawOutputGraph(i);
  ctx_.queue.QueueCrossoverMessage();
}

void Crossovers::CrossoverFreqStep(int i, bool up) {
  ctx_.model.display.CurrentCrossover = i;
  int& code = ctx_.model.settings.CrossoverFreqCode[std::size_t(i)];
  const int next = code + (up ? 1 : -1);
  if (next < kLowCode || next > kHighCode) return;
  code = next;
  RedrawOutputGraph(i);
  ctx_.queue.QueueCrossoverMessage();
}

void Crossovers::SpinClick(int i, bool up) {
  CrossoverFreqStep(i, up);
  const int current = ctx_.model.display.CurrentCrossover;
  Edit& e = field(current);
  e.setText(CrossoverText(ctx_.model.settings.CrossoverFreqCode[std::size_t(current)]));
  ctx_.fields.noteShown(e);
}

}  // namespace z9k
