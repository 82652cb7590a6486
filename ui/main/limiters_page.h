// The "Limiters" page: threshold, attack and release of every output, the
// level meters of every channel and their scales.
#pragma once

#include <array>

#include "platform/controls/controls.h"
#include "ui/main/page_context.h"

namespace z9k {

enum class LimiterList { Threshold, Attack, Release };

class LimitersPage {
 public:
  explicit LimitersPage(PageContext& ctx);
  LimitersPage(const LimitersPage&) = delete;
  LimitersPage& operator=(const LimitersPage&) = delete;

  // Start-up: the scale bitmap onto the input scales, then the output scales.
  void DrawMeterScales();

  // Output n 1..8.
  ComboBox& list(int n, LimiterList which);
  // The change handler of every limiter list (RzComboBox3Change..26Change).
  void ListChange(int n, LimiterList which);

  LedBar& levelMeter(int channel) { return *levelMeters_[std::size_t(channel)]; }
  Picture& scale(int channel) { return *scales_[std::size_t(channel)]; }

 private:
  PageContext& ctx_;
  Bitmap scaleBitmap_;
  std::array<LedBar*, kChannels> levelMeters_{};  // by channel index
  std::array<Picture*, kChannels> scales_{};      // by channel index
};

}  // namespace z9k
