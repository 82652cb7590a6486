// The " Gain " page: twelve strips with a fader and a gain field each; the
// fader drag and the typed gain both set the channel's gain code and queue it.
#pragma once

#include <array>

#include "platform/controls/controls.h"
#include "ui/main/page_context.h"

namespace z9k {

class GainPage {
 public:
  explicit GainPage(PageContext& ctx);
  GainPage(const GainPage&) = delete;
  GainPage& operator=(const GainPage&) = delete;

  // Start-up: every fader with its normal knob at the top.
  void drawFaders();

  // ch is the channel 0..11.
  void selectFader(int ch);
  void redrawPreviousFader();

  GroupBox& strip(int ch) { return *strips_.at(std::size_t(ch)); }
  Edit& gainField(int ch) { return *gainFields_.at(std::size_t(ch)); }
  Picture& fader(int ch) { return *faders_.at(std::size_t(ch)); }

  // The fader handlers, as the pictures run them.
  void faderPressed(int ch, int x, int y);
  void faderMouseMoved(int ch, ShiftState shift, int x, int y);
  void faderReleased();

 private:
  void drawFader(int ch, const Bitmap& knob);
  const Bitmap& normalKnob(int ch) const;
  void applyGain(int ch, Edit& e);

  PageContext& ctx_;
  std::array<GroupBox*, kChannels> strips_{};
  std::array<Picture*, kChannels> faders_{};
  std::array<Edit*, kChannels> gainFields_{};
};

}  // namespace z9k
