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
  void DrawFaders();

  // n is the channel number 1..12.
  void SelectFader(int n);
  void RedrawPreviousFader();

  GroupBox& strip(int n) { return *strips_[std::size_t(n - 1)]; }
  Edit& gainEdit(int n) { return *edits_[std::size_t(n - 1)]; }
  Picture& fader(int n) { return *faders_[std::size_t(n - 1)]; }

  // The fader handlers, as the pictures run them.
  void FaderMouseDown(int n, int x, int y);
  void FaderMouseMove(int n, ShiftState shift, int x, int y);
  void FaderMouseUp();

 private:
  void drawFader(int n, const Bitmap& knob);
  const Bitmap& normalKnob(int n) const;
  void applyGain(int n, Edit& e);

  PageContext& ctx_;
  std::array<GroupBox*, kChannels> strips_{};
  std::array<Picture*, kChannels> faders_{};
  std::array<Edit*, kChannels> edits_{};
};

}  // namespace z9k
