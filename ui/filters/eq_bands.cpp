#include "ui/filters/eq_bands.h"

#include <string>
#include <vector>

#include "device/codec/frequency.h"
#include "device/codec/gain.h"
#include "device/codec/mask_bits.h"
#include "device/codec/q.h"
#include "ui/filters/code_texts.h"

namespace z9k {

namespace {

constexpr Rect kGroupRect{328, 8, 649, 185};
constexpr int kRowTop = 33;
constexpr int kRowStep = 24;
constexpr int kFieldLeft[] = {39, 151, 263};  // frequency, gain, Q
constexpr int kSpinOffset = 61;               // the pair sits right of its field
constexpr int kTypeLeft = 375;
constexpr int kBoxLeft = 475;
constexpr Color kCaptionGround = rgb(0, 100, 236);

struct Caption {
  int left;
  int width;
  const char* text;
};
constexpr Caption kCaptions[] = {{2, 33, "NO."},
                                 {39, 77, "  Frequency"},
                                 {151, 77, "      Gain            "},
                                 {263, 77, "        Q"},
                                 {375, 68, "     Type        "}};
constexpr int kLabelsPerGroup = 11;  // five captions, six row numbers

constexpr std::array<int, 6> kStartFreqCodes = {11, 44, 68, 91, 123, 147};
constexpr int kStartGainCode = 8192;
constexpr int kStartQIndex = 4;

const std::vector<std::string> kTypeItems = {"PEQ", "LS6", "LS12", "HS6", "HS12"};

// The number each family's first control carries for band 0.
constexpr int kFieldFirst[] = {25, 97, 169};
constexpr int kSpinFirst[] = {1, 73, 145};
constexpr FieldKind kKinds[] = {FieldKind::EqFreq, FieldKind::EqGain, FieldKind::EqQ};

std::string labelName(int n) {
  return "RzLabel" + std::to_string(500 + n);
}

}  // namespace

EqBands::EqBands(FilterContext& ctx) : ctx_(ctx) {
  for (int ch = 0; ch < kChannels; ++ch) makeGroup(ch);
}

void EqBands::makeGroup(int ch) {
  Form& form = ctx_.form;
  GroupBox& group = form.add<GroupBox>("RzGroupBox" + std::to_string(24 + ch),
                                       channelSheet(ctx_.shell, ch), kGroupRect);
  groups_[std::size_t(ch)] = &group;
  int label = kLabelsPerGroup * ch;
  for (const Caption& c : kCaptions) {
    Label& l = form.add<Label>(labelName(label++), group, {c.left, 13, c.width, 16});
    l.setCaption(c.text);
    l.setColor(kCaptionGround);
    Font f = l.font();
    f.color = colors::white;
    l.setFont(f);
  }
  for (int row = 0; row < 6; ++row) {
    Label& l = form.add<Label>(labelName(label++), group, {4, 36 + kRowStep * row, 30, 16});
    l.setCaption(" " + std::to_string(row + 1) + " ");
    Font f = l.font();
    f.bold = true;
    f.pixelHeight = 13;
    l.setFont(f);
  }

  // Created in the group's tab order: frequencies, boxes, gains, Qs, types.
  auto addFields = [&](BandField which) {
    const std::size_t w = std::size_t(which);
    for (int row = 0; row < 6; ++row) {
      const int b = 6 * ch + row;
      const int top = kRowTop + kRowStep * row;
      Edit& e = form.add<Edit>("RzEdit" + std::to_string(kFieldFirst[w] + b), group,
                               {kFieldLeft[w], top, 59, 22});
      // The layout's texts, which are those of the model's start values.
      e.setText(which == BandField::Freq   ? EqFreqText(kStartFreqCodes[std::size_t(row)])
                : which == BandField::Gain ? EqGainText(kStartGainCode)
                                           : QText(kStartQIndex));
      FieldBinding binding{kKinds[w], {}, [this, b] { ctx_.model.display.CurrentBand = b; }};
      switch (which) {
        case BandField::Freq:
          binding.convert = [this, b](Edit& f, double) { applyFreq(f, b); };
          break;
        case BandField::Gain:
          binding.convert = [this, b](Edit& f, double) { applyGain(f, b); };
          break;
        case BandField::Q:
          binding.convert = [this, b](Edit& f, double) { applyQ(f, b); };
          break;
      }
      ctx_.fields.bind(e, std::move(binding));
      fields_[w][std::size_t(b)] = &e;
      spins_[w][std::size_t(b)] =
          &form.add<SpinButtons>("RzSpinButtons" + std::to_string(kSpinFirst[w] + b), group,
                                 {kFieldLeft[w] + kSpinOffset, top, 16, 21});
    }
  };

  addFields(BandField::Freq);
  for (int row = 0; row < 6; ++row) {
    const int b = 6 * ch + row;
    CheckBox& box = form.add<CheckBox>("RzCheckBox" + std::to_string(1 + b), group,
                                       {kBoxLeft, 36 + kRowStep * row, 56, 16});
    box.setCaption("Bypass");
    box.onClick = [this, b](Control*) { BypassClick(b); };
    boxes_[std::size_t(b)] = &box;
  }
  addFields(BandField::Gain);
  addFields(BandField::Q);
  for (int row = 0; row < 6; ++row) {
    const int b = 6 * ch + row;
    ComboBox& list = form.add<ComboBox>("RzComboBox" + std::to_string(27 + b), group,
                                        {kTypeLeft, kRowTop + kRowStep * row, 68, 22});
    list.setItems(kTypeItems);
    list.setItemIndex(0);
    list.onChange = [this, &list, b](Control*) { BandTypeChange(list, b); };
    types_[std::size_t(b)] = &list;
  }
}

void EqBands::redraw(int b) {
  ctx_.graphs.UpdateBandCurve(ctx_.model.settings.EqBandType[std::size_t(b)]);
}

// The field protocol has read the text as a number, so each conversion has one.
void EqBands::applyFreq(Edit& e, int b) {
  const int code = codec::FreqTextToEqCode(e.text()).value();
  ctx_.model.settings.EqFreqCode[std::size_t(b)] = code;
  e.setText(EqFreqText(code));
  ctx_.queue.QueueEqBandMessage();
  redraw(b);
}

void EqBands::applyGain(Edit& e, int b) {
  const int code = codec::EqGainTextToCode(e.text()).value();
  ctx_.model.settings.EqGainCode[std::size_t(b)] = code;
  ctx_.queue.QueueEqBandMessage();
  redraw(b);
  e.setText(EqGainText(code));
}

void EqBands::applyQ(Edit& e, int b) {
  const int index = codec::QTextToIndex(e.text()).value();
  ctx_.model.settings.EqQIndex[std::size_t(b)] = index;
  e.setText(QText(index));
  ctx_.queue.QueueEqBandMessage();
  redraw(b);
}

void EqBands::BandTypeChange(ComboBox& list, int b) {
  ctx_.model.display.CurrentBand = b;
  const int type = list.itemIndex();
  ctx_.model.settings.EqBandType[std::size_t(b)] = type;
  ctx_.graphs.UpdateBandCurve(type);
  ctx_.queue.QueueEqBandMessage();
}

void EqBands::BypassClick(int b) {
  const int ch = b / 6;
  const auto bit = std::uint8_t(8 - b % 6);
  int& mask = ctx_.model.settings.BandEnableMask[std::size_t(ch)];
  mask = codec::SetMaskBit(mask, bit, 8, bypassBox(b).checked() ? 0 : 1);
  // The first band's row is unchanged; the redraw sums the new mask.
  ctx_.model.display.CurrentBand = 6 * ch;
  redraw(6 * ch);
  ctx_.queue.QueueBandEnableMessage();
}

}  // namespace z9k
