/*
 * Builds the limiter lists and level meters, and turns a list selection into a stored setting.
 * limiterChanged takes the selected index, writes it to the model under the output's channel and
 * queues a limiter message for that output. The meters are only created here and are moved from
 * elsewhere through levelMeter(). Lists and messages go by output, while meters, scales and the
 * model's limiter settings go by channel, with outputs starting at 4.
 */
#include "ui/main/limiters_page.h"

#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "ui/main/meter_scale.h"
#include "ui/shared/channel_title.h"

namespace z9k {

namespace {

// The program refresh has its own constant of this name and subtracts it to get back to a list
// index, so the two must stay equal.
constexpr int kThresholdFirstCode = 44;  // "-20dB"; one code per dB, 64 at 0 dB
constexpr int kMeterWidth = 16;

// Gives 41 entries whose index is the code minus 44: index 0 is "-20dB", index 20 is "0dB" at code
// 64 and index 40 is "+20dB" at code 84. Reordering or dropping entries would shift the stored
// codes.
std::vector<std::string> thresholdItems() {
  std::vector<std::string> items;
  for (int dB = -20; dB <= 20; ++dB)
    items.push_back((dB > 0 ? "+" : "") + std::to_string(dB) + "dB");
  return items;
}

// The lists are built on the first call and live until the program ends, so returning references
// is sound. For attack and release the position in the list is itself the stored value, so their
// order is fixed by the model.
const std::vector<std::string>& items(LimiterList which) {
  static const std::vector<std::string> kThreshold = thresholdItems();
  static const std::vector<std::string> kAttack = {"0.5ms", "1ms",  "2ms", "5ms",
                                                   "10ms",  "20ms", "50ms"};
  static const std::vector<std::string> kRelease = {"10ms",  "20ms",  "50ms", "100ms",
                                                    "200ms", "500ms", "1sec"};
  switch (which) {
    case LimiterList::Threshold:
      return kThreshold;
    case LimiterList::Attack:
      return kAttack;
    case LimiterList::Release:
      break;
  }
  return kRelease;
}

// This array and the four after it are read with the same index, so an entry added or moved in one
// has to be matched in the others.
constexpr LimiterList kLists[] = {LimiterList::Threshold, LimiterList::Attack,
                                  LimiterList::Release};
constexpr const char* kListNames[] = {"threshold", "attack", "release"};
constexpr int kListTop[] = {72, 389, 435};
constexpr const char* kListCaption[] = {"Threshold", "Attack", "Release"};
constexpr int kCaptionTop[] = {53, 370, 416};

// The model keeps the limiters by channel: Out 1 is channel 4.
std::size_t channelOf(int output) {
  return std::size_t(4 + output);
}

}  // namespace

LimitersPage::LimitersPage(PageContext& ctx) : ctx_(ctx) {
  Form& form = ctx.form;
  TabSheet& page = ctx.shell.limitersPage;

  GroupBox& inputs = form.add<GroupBox>("inputMetersGroup", page, {3, 85, 229, 316});
  for (int ch = 0; ch < 4; ++ch) {
    const int x = 56 * ch;
    Label& caption = addChannelTitle(form, indexedName("inputMeterTitles", ch), inputs,
                                     {x + 2, 13, 55, 19}, kInputLetters[ch]);
    Picture& scale =
        form.add<Picture>(indexedName("meterScales", ch), inputs, {x + 4, 49, 30, 235});
    LedBar& meter =
        form.add<LedBar>(indexedName("levelMeters", ch), inputs, {x + 40, 56, kMeterWidth, 235});
    // The four inputs share one group box, so a channel that is not shown has its controls hidden
    // one by one.
    if (!isShownChannel(ch)) {
      for (Control* c : {static_cast<Control*>(&caption), static_cast<Control*>(&scale),
                         static_cast<Control*>(&meter)}) {
        c->setVisible(false);
      }
    }
    meterScales_[std::size_t(ch)] = &scale;
    levelMeters_[std::size_t(ch)] = &meter;
  }

  limiters_.reserve(kOutputs);
  for (int o = 0; o < kOutputs; ++o) {
    const std::string limiter = indexedName("limiter", o) + ".";
    GroupBox& strip =
        form.add<GroupBox>(indexedName("limiterStrips", o), page, {251 + 104 * o, 29, 80, 490});
    strip.setColor(colors::kMenu);
    // Strips past the sixth are hidden but still built, because the program refresh sets the lists
    // of every output.
    strip.setVisible(o < 6);
    addChannelTitle(form, indexedName("limiterTitles", o), strip, {2, 13, 76, 19},
                    ("Output " + std::to_string(o + 1)).c_str());
    std::array<ComboBox*, 3> lists{};
    for (std::size_t i = 0; i < 3; ++i) {
      form.add<Label>(limiter + kListNames[i] + "Title", strip, {7, kCaptionTop[i], 60, 14})
          .setCaption(kListCaption[i]);
      ComboBox& box = form.add<ComboBox>(limiter + kListNames[i], strip, {2, kListTop[i], 75, 24});
      box.setItems(items(kLists[i]));
      box.setItemIndex(0);
      // Bound after the first selection is made, so that selection cannot reach limiterChanged and
      // queue a message during construction.
      box.onChange = [this, o, i](Control*) { limiterChanged(o, kLists[i]); };
      lists[i] = &box;
    }
    limiters_.push_back({*lists[0], *lists[1], *lists[2]});
    const std::size_t ch = channelOf(o);
    // Output 1 fills entry 4, right after the four inputs. As with the inputs, the meter starts 7
    // pixels below its scale.
    meterScales_[ch] =
        &form.add<Picture>(indexedName("meterScales", int(ch)), strip, {4, 105, 30, 235});
    levelMeters_[ch] =
        &form.add<LedBar>(indexedName("levelMeters", int(ch)), strip, {40, 112, kMeterWidth, 235});
  }
}

// Picking "-8dB" on Output 3 gives index 12, stores 12 + 44 = 56 for channel 6 and queues the
// message for output 3, since messages count outputs from 1.
void LimitersPage::limiterChanged(int output, LimiterList which) {
  const int p = limiter(output).list(which).itemIndex();
  DeviceSettings& s = ctx_.model.settings;
  const std::size_t ch = channelOf(output);
  switch (which) {
    case LimiterList::Threshold:
      // A list showing no selection keeps the threshold the processor holds.
      if (p >= 0) s.limiterThreshold[ch] = p + kThresholdFirstCode;
      break;
    case LimiterList::Attack:
      s.limiterAttack[ch] = p;
      break;
    case LimiterList::Release:
      s.limiterRelease[ch] = p;
      break;
  }
  ctx_.queue.queueLimiterMessage(output + 1);
}

void LimitersPage::drawMeterScales() {
  // Made once and kept in the page, then copied onto each of the twelve pictures.
  scaleBitmap_ = makeMeterScaleBitmap();
  // Inputs first, then outputs, as the start-up does.
  for (int ch = 0; ch < kChannels; ++ch) {
    Picture& pic = meterScale(ch);
    Canvas(pic.bitmap()).draw(0, 0, scaleBitmap_);
    pic.invalidate();
  }
}

}  // namespace z9k
