/*
 * Builds the crossover groups and carries each user action into the model, the graph and the send
 * queue. Outputs get working controls: a typed frequency, a spin click or a list choice changes
 * the stored value first, then the output's graph is redrawn and a message queued. Crossovers are
 * numbered through all outputs, high-pass before low-pass, and that number indexes both the model
 * arrays and filters_. The display's currentCrossover is shared state that tells later steps which
 * filter is being worked on.
 */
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
// No "18db-Bessel" here, so from position 4 on a type code names another filter
// than the same code does in the high-pass list.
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
// Row 0 is the high-pass and row 1 the low-pass, the same order as the caption tables and
// kSideNames.
constexpr FilterRow kRows[] = {{43, 39, 78, 74}, {113, 109, 148, 144}};
constexpr const char* kOutputCaptions[2][2] = {{"   Highpass Filter   ", "    Type   "},
                                               {"   Lowpass Filter   ", "     Type   "}};
constexpr const char* kInputCaptions[2][2] = {{"     HPF    ", "     Type   "},
                                              {"     LPF     ", "     Type   "}};

constexpr const char* kSideNames[] = {"highPass", "lowPass"};

// Output index 3 with side 1 and part "type" gives "crossover[3].lowPass.type".
std::string filterName(const char* family, int n, int side, const char* part) {
  return std::string(family) + "[" + std::to_string(n) + "]." + kSideNames[side] + "." + part;
}

std::string groupName(const char* family, int n, const char* part) {
  return std::string(family) + "[" + std::to_string(n) + "]." + part;
}

Label& title(Form& form, const std::string& name, GroupBox& group, const std::string& text) {
  return addChannelTitle(form, name, group, {2, 11, 279, 19}, text);
}

Label& caption(Form& form, const std::string& name, GroupBox& group, int top, const char* text) {
  Label& l = form.add<Label>(name, group, {26, top, 110, 16});
  l.setCaption(text);
  l.setColor(kLabelGround);
  Font f = l.font();
  f.color = colors::kWhite;
  l.setFont(f);
  return l;
}

}  // namespace

// The vectors hold references to controls made through the form, so those controls must live as
// long as this object. Groups are made in ascending order because the accessors find them by
// position.
Crossovers::Crossovers(FilterContext& ctx) : ctx_(ctx) {
  constexpr int kInputs = 4;
  groups_.reserve(kOutputs);
  inputGroups_.reserve(kInputs);
  filters_.reserve(kCrossovers);
  inputFilters_.reserve(2 * kInputs);
  for (int ch = 0; ch < kInputs; ++ch) makeInputGroup(ch);
  for (int output = 0; output < kOutputs; ++output) makeOutputGroup(output);
}

// Output sheets follow the four input sheets, so output 0 sits on sheet 4. The title counts from
// 1.
void Crossovers::makeOutputGroup(int output) {
  Form& form = ctx_.form;
  const char* family = "crossover";
  GroupBox& group = form.add<GroupBox>(groupName("crossoverGroup", output, "box"),
                                       channelSheet(ctx_.shell, 4 + output), kGroupRect);
  groups_.push_back({group, title(form, groupName("crossoverGroup", output, "title"), group,
                                  "Output " + std::to_string(output + 1))});
  // In tab order: high-pass field and list, then low-pass field and list.
  for (int lowpass = 0; lowpass < 2; ++lowpass) {
    // Output 3's low-pass is 2 * 3 + 1 = 7. The push_back at the end of each pass must keep this
    // order, or crossoverAt would return another filter's controls.
    const int i = 2 * output + lowpass;
    const FilterRow& row = kRows[lowpass];
    Label& c = caption(form, filterName(family, output, lowpass, "caption"), group, row.captionTop,
                       kOutputCaptions[lowpass][0]);
    Label& typeCaption = caption(form, filterName(family, output, lowpass, "typeCaption"), group,
                                 row.typeCaptionTop, kOutputCaptions[lowpass][1]);
    Edit& e = form.add<Edit>(filterName(family, output, lowpass, "frequency"), group,
                             {146, row.fieldTop, 92, 22});
    e.setText(crossoverText(lowpass ? kHighCode : kLowCode));
    // The parsed number is ignored because applyFreq converts the text itself. The select handler
    // keeps a reference to the field, so the field must outlive the binding.
    ctx_.fields.bind(e, {FieldKind::CrossoverFreq, [this, i](Edit& f, double) { applyFreq(f, i); },
                         [this, &e, i] { select(e, i); }});
    SpinButtons& pair = form.add<SpinButtons>(filterName(family, output, lowpass, "frequencySpin"),
                                              group, {238, row.fieldTop, 16, 21});
    pair.onUpRightClick = [this, i](Control*) { spinClicked(i, true); };
    pair.onDownLeftClick = [this, i](Control*) { spinClicked(i, false); };
    ComboBox& list = form.add<ComboBox>(filterName(family, output, lowpass, "type"), group,
                                        {146, row.listTop, 111, 22});
    list.setItems(lowpass ? kLowpassItems : kHighpassItems);
    // The first entry is selected before onChange is assigned, so building the list cannot reach
    // crossoverTypeChanged and store a type.
    list.setItemIndex(0);
    list.onChange = [this, i](Control*) { crossoverTypeChanged(i); };
    filters_.push_back({c, typeCaption, e, pair, list});
  }
}

// Inputs have no crossover: the group shows its title over hidden controls
// that only select their text and take the snapshot.
void Crossovers::makeInputGroup(int ch) {
  Form& form = ctx_.form;
  const char* family = "inputCrossover";
  GroupBox& group = form.add<GroupBox>(groupName("inputCrossoverGroup", ch, "box"),
                                       channelSheet(ctx_.shell, ch), kGroupRect);
  // The letter is picked by index from the literal: channel 2 gives " Input C".
  inputGroups_.push_back({group, title(form, groupName("inputCrossoverGroup", ch, "title"), group,
                                       std::string(" Input ") + "ABCD"[ch])});
  for (int lowpass = 0; lowpass < 2; ++lowpass) {
    const FilterRow& row = kRows[lowpass];
    Label& c = caption(form, filterName(family, ch, lowpass, "caption"), group, row.captionTop,
                       kInputCaptions[lowpass][0]);
    Label& typeCaption = caption(form, filterName(family, ch, lowpass, "typeCaption"), group,
                                 row.typeCaptionTop, kInputCaptions[lowpass][1]);
    Edit& e = form.add<Edit>(filterName(family, ch, lowpass, "frequency"), group,
                             {146, row.fieldTop, 92, 22});
    e.setText(crossoverText(lowpass ? kHighCode : kLowCode));
    // These handlers go straight to the field protocol without a binding, so no apply step is
    // attached and the model is not touched from here.
    e.onClick = [this](Control* s) { ctx_.fields.click(s); };
    e.onEnter = [this](Control* s) { ctx_.fields.enter(s); };
    ComboBox& list = form.add<ComboBox>(filterName(family, ch, lowpass, "type"), group,
                                        {146, row.listTop, 111, 22});
    list.setItems(lowpass ? kLowpassItems : kHighpassItems);
    list.setItemIndex(0);
    SpinButtons& pair = form.add<SpinButtons>(filterName(family, ch, lowpass, "frequencySpin"),
                                              group, {238, row.fieldTop, 16, 21});
    // The reference points into inputFilters_ and is used only before the next emplace_back. Its
    // const does not reach the controls, since the members are references, so they can still be
    // hidden below.
    const CrossoverControls& filter =
        inputFilters_.emplace_back(CrossoverControls{c, typeCaption, e, pair, list});
    for (Control* hidden :
         std::initializer_list<Control*>{&filter.caption, &filter.typeCaption, &filter.frequency,
                                         &filter.type, &filter.frequencySpin})
      hidden->setVisible(false);
  }
}

// A spin may leave "<19.7" or ">21900" in the focused field; read back as
// the frequency those codes stand for, so a later apply keeps what was spun
// instead of restoring the text from before the spin.
void Crossovers::select(Edit& e, int i) {
  ctx_.display.currentCrossover = i;
  // Text that still equals the snapshot is left alone, even when it is one of the limit texts.
  if (e.text() == ctx_.display.editTextSnapshot) return;
  // Both conditions are needed: the model must hold an end code and the field must still show that
  // code's text. Anything else in the field, such as a typed number, is not overwritten.
  const int code = ctx_.model.settings.crossoverFreqCode[std::size_t(i)];
  if ((code == kLowCode || code == kHighCode) && e.text() == crossoverText(code))
    e.setText(eqFreqText(code));
}

void Crossovers::applyFreq(Edit& e, int i) {
  // The field protocol has read the text as a number, so the conversion has one.
  const int code = codec::freqTextToCrossoverCode(e.text()).value();
  // The code goes into the model first because the redraw and queue calls receive only the
  // crossover number, not the new value.
  ctx_.model.settings.crossoverFreqCode[std::size_t(i)] = code;
  // The field then shows the table value of the chosen code, which may differ from what was typed,
  // or a limit text at either end.
  e.setText(crossoverText(code));
  redrawOutputGraph(i);
  ctx_.queue.queueCrossoverMessage(i);
}

// Expects the model to be up to date. The compute calls get the type but no crossover number;
// crossoverTypeChanged and stepFrequency set currentCrossover before coming here, while applyFreq
// leaves that to select.
void Crossovers::redrawOutputGraph(int i) {
  // Crossover 5 gives channel 4 + 2 = 6, the third output; being odd, it is that output's
  // low-pass.
  const int ch = 4 + i / 2;
  const int type = ctx_.model.settings.crossoverType[std::size_t(i)];
  // The order matters: the grid is the ground, the curve goes on it, and the handles come last so
  // that they stay on top.
  ctx_.graphs.drawEqGrid(ch);
  if (i % 2 == 0)
    ctx_.graphs.computeHighpassCurve(type);
  else
    ctx_.graphs.computeLowpassCurve(type);
  ctx_.graphs.drawBandHandles(ch);
}

// Redraws and queues even when the list shows no selection and the stored type is unchanged.
void Crossovers::crossoverTypeChanged(int i) {
  ctx_.display.currentCrossover = i;
  const ComboBox& list = crossoverAt(i).type;
  int& type = ctx_.model.settings.crossoverType[std::size_t(i)];
  // A list showing no selection keeps the type the processor holds.
  if (list.itemIndex() >= 0) type = list.itemIndex();
  redrawOutputGraph(i);
  ctx_.queue.queueCrossoverMessage(i);
}

void Crossovers::stepFrequency(int i, bool up) {
  // Set before the range check, since spinClicked looks up the field through it after a refused
  // step as well.
  ctx_.display.currentCrossover = i;
  int& code = ctx_.model.settings.crossoverFreqCode[std::size_t(i)];
  const int next = code + (up ? 1 : -1);
  // At code 255 a step up gives 256 and ends here, with no redraw and no message.
  if (next < kLowCode || next > kHighCode) return;
  code = next;
  redrawOutputGraph(i);
  ctx_.queue.queueCrossoverMessage(i);
}

// The field is rewritten even when the step was refused, so text typed but not yet applied is
// replaced by the stored code's text.
void Crossovers::spinClicked(int i, bool up) {
  stepFrequency(i, up);
  const int current = ctx_.display.currentCrossover;
  Edit& e = crossoverAt(current).frequency;
  e.setText(crossoverText(ctx_.model.settings.crossoverFreqCode[std::size_t(current)]));
  // Called after setText so that the protocol is told of the field with its new text in place.
  ctx_.fields.noteShown(e);
}

}  // namespace z9k
