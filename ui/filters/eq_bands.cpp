/*
 * Builds the equaliser group of every channel and applies edits of its bands. Bands are numbered
 * through all channels, and that number indexes both the model arrays and bands_. An edit passes
 * from the field protocol to an apply method, which converts the text to a code, stores it, queues
 * a message, redraws and shows the code's own text. Type and bypass changes come directly from
 * their controls. The display's currentBand has to name the band concerned before a redraw, since
 * the redraw call carries only a type.
 */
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

// One start frequency per row, the same in every channel.
constexpr std::array<int, 6> kStartFreqCodes = {11, 44, 68, 91, 123, 147};
constexpr int kStartGainCode = 8192;
constexpr int kStartQIndex = 4;

const std::vector<std::string> kTypeItems = {"PEQ", "LS6", "LS12", "HS6", "HS12"};

// This table, kFieldNames and kFieldLeft are all indexed by BandField's numeric value, so their
// order must change together.
constexpr FieldKind kKinds[] = {FieldKind::EqFreq, FieldKind::EqGain, FieldKind::EqQ};
constexpr const char* kFieldNames[] = {"frequency", "gain", "q"};

// Channel 2, row 3 and part "gain" give "eqBand[2][3].gain".
std::string bandName(int ch, int row, const std::string& part) {
  return "eqBand[" + std::to_string(ch) + "][" + std::to_string(row) + "]." + part;
}

std::string groupName(int ch, const std::string& part) {
  return "eqGroup[" + std::to_string(ch) + "]." + part;
}

}  // namespace

EqBands::EqBands(FilterContext& ctx) : ctx_(ctx) {
  groups_.reserve(kChannels);
  bands_.reserve(kBands);
  for (int ch = 0; ch < kChannels; ++ch) makeGroup(ch);
}

// Controls are created column by column but stored band by band, so they are first collected in
// local arrays and joined into bands_ at the end.
void EqBands::makeGroup(int ch) {
  Form& form = ctx_.form;
  GroupBox& group =
      form.add<GroupBox>(groupName(ch, "box"), channelSheet(ctx_.shell, ch), kGroupRect);
  // The reference stays valid through this method because nothing else is added to groups_ until
  // the next call.
  EqGroup& eq = groups_.emplace_back(EqGroup{group, {}, {}});
  for (std::size_t k = 0; k < eq.captions.size(); ++k) {
    const Caption& c = kCaptions[k];
    Label& l = form.add<Label>(groupName(ch, "captions[" + std::to_string(k) + "]"), group,
                               {c.left, 13, c.width, 16});
    l.setCaption(c.text);
    l.setColor(kCaptionGround);
    Font f = l.font();
    f.color = colors::kWhite;
    l.setFont(f);
    eq.captions[k] = &l;
  }
  for (int row = 0; row < kBandsPerChannel; ++row) {
    Label& l = form.add<Label>(groupName(ch, "rowNumbers[" + std::to_string(row) + "]"), group,
                               {4, 36 + kRowStep * row, 30, 16});
    l.setCaption(" " + std::to_string(row + 1) + " ");
    Font f = l.font();
    f.bold = true;
    f.pixelHeight = 13;
    l.setFont(f);
    eq.rowNumbers[std::size_t(row)] = &l;
  }

  // Created in the group's tab order: frequencies, boxes, gains, Qs, types.
  std::array<std::array<Edit*, kBandsPerChannel>, 3> fields{};
  std::array<std::array<SpinButtons*, kBandsPerChannel>, 3> spins{};
  std::array<CheckBox*, kBandsPerChannel> boxes{};
  std::array<ComboBox*, kBandsPerChannel> types{};
  // The lambda itself may capture locals by reference because it runs only inside this method. The
  // handlers it creates outlive the call, so they capture the band number by value.
  auto addFields = [&](BandField which) {
    const std::size_t w = std::size_t(which);
    for (int row = 0; row < kBandsPerChannel; ++row) {
      // With six bands per channel, row 3 of channel 2 is band 6 * 2 + 3 = 15.
      const int b = kBandsPerChannel * ch + row;
      const int top = kRowTop + kRowStep * row;
      Edit& e =
          form.add<Edit>(bandName(ch, row, kFieldNames[w]), group, {kFieldLeft[w], top, 59, 22});
      // The layout's texts, which are those of the model's start values.
      e.setText(which == BandField::Freq   ? eqFreqText(kStartFreqCodes[std::size_t(row)])
                : which == BandField::Gain ? eqGainText(kStartGainCode)
                                           : qText(kStartQIndex));
      // The last member makes this band current, which the apply methods rely on because they do
      // not set currentBand themselves.
      FieldBinding binding{kKinds[w], {}, [this, b] { ctx_.display.currentBand = b; }};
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
      fields[w][std::size_t(row)] = &e;
      // The spin pairs get no handlers here; BandSpins attaches them through eqBandAt, so it must
      // be constructed after this object.
      spins[w][std::size_t(row)] =
          &form.add<SpinButtons>(bandName(ch, row, std::string(kFieldNames[w]) + "Spin"), group,
                                 {kFieldLeft[w] + kSpinOffset, top, 16, 21});
    }
  };

  addFields(BandField::Freq);
  for (int row = 0; row < kBandsPerChannel; ++row) {
    const int b = kBandsPerChannel * ch + row;
    CheckBox& box = form.add<CheckBox>(bandName(ch, row, "bypass"), group,
                                       {kBoxLeft, 36 + kRowStep * row, 56, 16});
    box.setCaption("Bypass");
    box.onClick = [this, b](Control*) { bypassClicked(b); };
    boxes[std::size_t(row)] = &box;
  }
  addFields(BandField::Gain);
  addFields(BandField::Q);
  for (int row = 0; row < kBandsPerChannel; ++row) {
    const int b = kBandsPerChannel * ch + row;
    ComboBox& list = form.add<ComboBox>(bandName(ch, row, "type"), group,
                                        {kTypeLeft, kRowTop + kRowStep * row, 68, 22});
    list.setItems(kTypeItems);
    // Selected before onChange is assigned, so the initial choice cannot run bandTypeChanged,
    // which would look up a band not yet in bands_.
    list.setItemIndex(0);
    list.onChange = [this, b](Control*) { bandTypeChanged(b); };
    types[std::size_t(row)] = &list;
  }
  // Runs once all eight controls of each row exist. Rows are appended in ascending order, so a
  // band's position in bands_ equals its number.
  for (std::size_t row = 0; row < kBandsPerChannel; ++row) {
    bands_.push_back({*fields[0][row], *spins[0][row], *fields[1][row], *spins[1][row],
                      *fields[2][row], *spins[2][row], *types[row], *boxes[row]});
  }
}

// Takes the type from the model, so a changed value must be stored before the call.
void EqBands::redraw(int b) {
  ctx_.graphs.updateBandCurve(ctx_.model.settings.eqBandType[std::size_t(b)]);
}

// The field protocol has read the text as a number, so each conversion has one.
void EqBands::applyFreq(Edit& e, int b) {
  const int code = codec::freqTextToEqCode(e.text()).value();
  // Stored before queueing and redrawing, which get only the band number and must find the new
  // code in the model.
  ctx_.model.settings.eqFreqCode[std::size_t(b)] = code;
  // Shows the table value of the code, so a typed frequency between two entries changes to the one
  // chosen.
  e.setText(eqFreqText(code));
  ctx_.queue.queueEqBandMessage(b);
  redraw(b);
}

void EqBands::applyGain(Edit& e, int b) {
  const int code = codec::eqGainTextToCode(e.text()).value();
  ctx_.model.settings.eqGainCode[std::size_t(b)] = code;
  ctx_.queue.queueEqBandMessage(b);
  redraw(b);
  // The text comes from the local code, so it does not depend on the redraw before it.
  e.setText(eqGainText(code));
}

void EqBands::applyQ(Edit& e, int b) {
  // The model keeps the table index, not the Q itself, and the field then shows the Q at that
  // index.
  const int index = codec::qTextToIndex(e.text()).value();
  ctx_.model.settings.eqQIndex[std::size_t(b)] = index;
  e.setText(qText(index));
  ctx_.queue.queueEqBandMessage(b);
  redraw(b);
}

void EqBands::bandTypeChanged(int b) {
  // Must come before the curve update, which is told the type but not the band.
  ctx_.display.currentBand = b;
  const int type = eqBandAt(b).type.itemIndex();
  ctx_.model.settings.eqBandType[std::size_t(b)] = type;
  ctx_.graphs.updateBandCurve(type);
  ctx_.queue.queueEqBandMessage(b);
}

// Afterwards the channel's first band is the current one, not the band whose box was clicked.
void EqBands::bypassClicked(int b) {
  const int ch = b / kBandsPerChannel;
  // Bits count down from 8: the first band uses bit 8 and the sixth bit 3. Band 15 is row 3 of
  // channel 2, so it uses bit 5 of that channel's mask.
  const auto bit = std::uint8_t(8 - b % kBandsPerChannel);
  int& mask = ctx_.model.settings.bandEnableMask[std::size_t(ch)];
  // The mask holds enabled bands while the box means bypass, so a checked box writes 0.
  mask = codec::setMaskBit(mask, bit, 8, eqBandAt(b).bypass.checked() ? 0 : 1);
  // The first band's row is unchanged; the redraw sums the new mask.
  ctx_.display.currentBand = kBandsPerChannel * ch;
  redraw(kBandsPerChannel * ch);
  // Queued after the mask is stored, because the call takes no argument that could carry the
  // change.
  ctx_.queue.queueBandEnableMessage();
}

}  // namespace z9k
