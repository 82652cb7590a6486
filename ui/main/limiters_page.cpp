#include "ui/main/limiters_page.h"

#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "ui/shared/channel_title.h"
#include "ui/main/meter_scale.h"

namespace z9k {

namespace {

constexpr int kThresholdFirstCode = 44;  // "-20dB"; the code minus 64 is the dB value
constexpr int kMeterWidth = 16;

std::vector<std::string> thresholdItems() {
  std::vector<std::string> items;
  for (int dB = -20; dB <= 20; ++dB)
    items.push_back((dB > 0 ? "+" : "") + std::to_string(dB) + "dB");
  return items;
}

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

constexpr LimiterList kLists[] = {LimiterList::Threshold, LimiterList::Attack,
                                  LimiterList::Release};
constexpr int kListTop[] = {72, 389, 435};
constexpr const char* kListCaption[] = {"Threshold", "Attack", "Release"};
constexpr int kCaptionTop[] = {53, 370, 416};

// The page's plain labels take numbers of their own, clear of the other pages'.
std::string labelName(int n) {
  return "RzLabel" + std::to_string(300 + n);
}

}  // namespace

LimitersPage::LimitersPage(PageContext& ctx) : ctx_(ctx) {
  Form& form = ctx.form;
  TabSheet& page = *ctx.shell.TabSheets[3];
  int labels = 0;

  GroupBox& inputs = form.add<GroupBox>("RzGroupBox57", page, {3, 85, 229, 316});
  for (int ch = 0; ch < 4; ++ch) {
    const int x = 56 * ch;
    Label& caption =
        addChannelTitle(form, labelName(++labels), inputs, {x + 2, 13, 55, 19}, kInputLetters[ch]);
    Picture& scale =
        form.add<Picture>("Image" + std::to_string(47 + ch), inputs, {x + 4, 49, 30, 235});
    LedBar& meter = form.add<LedBar>("levelMeters[" + std::to_string(ch) + "]", inputs,
                                     {x + 40, 56, kMeterWidth, 235});
    if (!isShownChannel(ch)) {
      for (Control* c : {static_cast<Control*>(&caption), static_cast<Control*>(&scale),
                         static_cast<Control*>(&meter)}) {
        c->setVisible(false);
      }
    }
    scales_[std::size_t(ch)] = &scale;
    levelMeters_[std::size_t(ch)] = &meter;
  }

  for (int n = 1; n <= kOutputs; ++n) {
    // The strips take group box numbers the layout leaves free.
    GroupBox& strip = form.add<GroupBox>("RzGroupBox" + std::to_string(14 + n), page,
                                         {251 + 104 * (n - 1), 29, 80, 490});
    strip.setColor(colors::menu);
    strip.setVisible(n <= 6);
    addChannelTitle(form, labelName(++labels), strip, {2, 13, 76, 19},
                    ("Output " + std::to_string(n)).c_str());
    for (int i = 0; i < 3; ++i) {
      form.add<Label>(labelName(++labels), strip, {7, kCaptionTop[i], 60, 14})
          .setCaption(kListCaption[i]);
      ComboBox& box = form.add<ComboBox>("RzComboBox" + std::to_string(3 * n + i), strip,
                                         {2, kListTop[i], 75, 24});
      box.setItems(items(kLists[i]));
      box.setItemIndex(0);
      box.onChange = [this, n, i](Control*) { ListChange(n, kLists[i]); };
    }
    scales_[std::size_t(3 + n)] =
        &form.add<Picture>("Image" + std::to_string(24 + n), strip, {4, 105, 30, 235});
    const int channel = 3 + n;
    levelMeters_[std::size_t(channel)] = &form.add<LedBar>(
        "levelMeters[" + std::to_string(channel) + "]", strip, {40, 112, kMeterWidth, 235});
  }
}

ComboBox& LimitersPage::list(int n, LimiterList which) {
  return ctx_.form.get<ComboBox>("RzComboBox" + std::to_string(3 * n + int(which)));
}

void LimitersPage::ListChange(int n, LimiterList which) {
  const int p = list(n, which).itemIndex();
  DeviceSettings& s = ctx_.model.settings;
  const std::size_t ch = std::size_t(n + 3);
  switch (which) {
    case LimiterList::Threshold:
      // A list showing no selection keeps the threshold the processor holds.
      if (p >= 0) s.LimiterThreshold[ch] = p + kThresholdFirstCode;
      break;
    case LimiterList::Attack:
      s.LimiterAttack[ch] = p;
      break;
    case LimiterList::Release:
      s.LimiterRelease[ch] = p;
      break;
  }
  ctx_.queue.QueueLimiterMessage(n);
}

void LimitersPage::DrawMeterScales() {
  scaleBitmap_ = MakeMeterScaleBitmap();
  // Inputs first, then outputs, as the start-up does.
  for (int ch = 0; ch < kChannels; ++ch) {
    Picture& pic = scale(ch);
    Canvas(pic.bitmap()).draw(0, 0, scaleBitmap_);
    pic.invalidate();
  }
}

}  // namespace z9k
