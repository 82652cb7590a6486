// The "Limiters" page: threshold, attack and release of every output, the
// level meters of every channel and their scales.
#pragma once

#include <array>
#include <vector>

#include "platform/controls/controls.h"
#include "ui/main/page_context.h"
#include "ui/shared/channel_controls.h"

namespace z9k {

class LimitersPage {
 public:
  explicit LimitersPage(PageContext& ctx);
  LimitersPage(const LimitersPage&) = delete;
  LimitersPage& operator=(const LimitersPage&) = delete;

  // Start-up: the scale bitmap onto the input scales, then the output scales.
  void drawMeterScales();

  // Output 0..7.
  const LimiterControls& limiter(int output) const { return limiters_.at(std::size_t(output)); }
  // The change handler of every limiter list.
  void limiterChanged(int output, LimiterList which);

  // Channel 0..11.
  LedBar& levelMeter(int ch) { return *levelMeters_.at(std::size_t(ch)); }
  Picture& meterScale(int ch) { return *meterScales_.at(std::size_t(ch)); }

 private:
  PageContext& ctx_;
  Bitmap scaleBitmap_;
  std::vector<LimiterControls> limiters_;
  std::array<LedBar*, kChannels> levelMeters_{};
  std::array<Picture*, kChannels> meterScales_{};
};

}  // namespace z9k
