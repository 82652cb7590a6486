// The " Delays " page: a slider and a delay field per channel, and the unit
// group that chooses milliseconds, metres or feet for all twelve fields.
#pragma once

#include <array>
#include <string>

#include "device/codec/delay.h"
#include "platform/controls/controls.h"
#include "ui/main/page_context.h"

namespace z9k {

// The "0.00 mS", "0.00 Mt" or "0.00 Ft" text of a delay in the given unit.
std::string delayText(int samples, codec::DelayUnit unit);

class DelaysPage {
 public:
  explicit DelaysPage(PageContext& ctx);
  DelaysPage(const DelaysPage&) = delete;
  DelaysPage& operator=(const DelaysPage&) = delete;

  // Start-up: every slider with its knob where the model has it.
  void drawSliders();

  // ch is the channel 0..11.
  Edit& delayField(int ch) { return *delayFields_.at(std::size_t(ch)); }
  Picture& delaySlider(int ch) { return *delaySliders_.at(std::size_t(ch)); }
  RadioButton& unitButton(codec::DelayUnit unit) {
    return *unitButtons_.at(std::size_t(int(unit) - 1));
  }

  void sliderPressed(int ch, int x, int y);
  void sliderMouseMoved(int ch, ShiftState shift, int x, int y);
  void sliderReleased();
  void unitClicked(codec::DelayUnit unit);

 private:
  void drawSlider(int ch);
  void applyDelay(int ch, Edit& e, double value);

  PageContext& ctx_;
  std::array<Picture*, kChannels> delaySliders_{};
  std::array<Edit*, kChannels> delayFields_{};
  std::array<RadioButton*, 3> unitButtons_{};
};

}  // namespace z9k
