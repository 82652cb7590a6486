// The " Delays " page: a slider and a delay field per channel, and the unit
// group that chooses milliseconds, metres or feet for all twelve fields.
#pragma once

#include <array>
#include <string>

#include "platform/controls/controls.h"
#include "ui/main/page_context.h"

namespace z9k {

// The "0.00 mS", "0.00 Mt" or "0.00 Ft" text of a delay in the given unit (1..3).
std::string DelayText(int samples, int unit);

class DelaysPage {
 public:
  explicit DelaysPage(PageContext& ctx);
  DelaysPage(const DelaysPage&) = delete;
  DelaysPage& operator=(const DelaysPage&) = delete;

  // Start-up: every slider with its knob where the model has it.
  void DrawSliders();

  // n is the channel number 1..12.
  Edit& delayEdit(int n) { return *edits_[std::size_t(n - 1)]; }
  Picture& slider(int n) { return *sliders_[std::size_t(n - 1)]; }
  RadioButton& unitButton(int unit) { return *units_[std::size_t(unit - 1)]; }

  void SliderMouseDown(int n, int x, int y);
  void SliderMouseMove(int n, ShiftState shift, int x, int y);
  void SliderMouseUp();
  // RzRadioButton1Click..3Click.
  void UnitClick(int unit);

 private:
  void drawSlider(int n);
  void applyDelay(int n, Edit& e, double value);

  PageContext& ctx_;
  std::array<Picture*, kChannels> sliders_{};
  std::array<Edit*, kChannels> edits_{};
  std::array<RadioButton*, 3> units_{};
};

}  // namespace z9k
