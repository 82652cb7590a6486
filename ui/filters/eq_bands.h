// The band groups of the twelve channel pages: per band a frequency, gain and
// Q field with their spin pairs, a type list and a "Bypass" box, applied into
// the model, the channel's graph and the band's frame.
#pragma once

#include <array>
#include <vector>

#include "platform/controls/controls.h"
#include "ui/filters/filter_context.h"

namespace z9k {

enum class BandField { Freq, Gain, Q };

inline constexpr int kBandTypes = 5;  // "PEQ", "LS6", "LS12", "HS6", "HS12"
inline constexpr int kBandsPerChannel = 6;

// One band's row in its channel's group.
struct EqBandControls {
  Edit& frequency;
  SpinButtons& frequencySpin;
  Edit& gain;
  SpinButtons& gainSpin;
  Edit& q;
  SpinButtons& qSpin;
  ComboBox& type;
  CheckBox& bypass;

  Edit& field(BandField f) const {
    return f == BandField::Freq ? frequency : f == BandField::Gain ? gain : q;
  }
  SpinButtons& spin(BandField f) const {
    return f == BandField::Freq ? frequencySpin : f == BandField::Gain ? gainSpin : qSpin;
  }
};

// A channel's group with its column captions and row numbers.
struct EqGroup {
  GroupBox& box;
  std::array<Label*, 5> captions{};
  std::array<Label*, kBandsPerChannel> rowNumbers{};
};

class EqBands {
 public:
  // Makes every group, the hidden channels' too, and binds every handler.
  explicit EqBands(FilterContext& ctx);
  EqBands(const EqBands&) = delete;
  EqBands& operator=(const EqBands&) = delete;

  const EqGroup& eqGroup(int ch) const { return groups_.at(std::size_t(ch)); }
  EqBandControls& eqBand(int ch, int band) { return eqBandAt(kBandsPerChannel * ch + band); }
  // By the model's band number: six to a channel, In A's first.
  EqBandControls& eqBandAt(int b) { return bands_.at(std::size_t(b)); }

  // The list's position becomes the band's type, then redraw and queue. Only
  // the user's choice runs it.
  void bandTypeChanged(int b);
  // The box's state into the channel's enable mask, the channel's graph
  // redrawn, the masks queued.
  void bypassClicked(int b);

 private:
  void makeGroup(int ch);
  void applyFreq(Edit& e, int b);
  void applyGain(Edit& e, int b);
  void applyQ(Edit& e, int b);
  void redraw(int b);

  FilterContext& ctx_;
  std::vector<EqGroup> groups_;
  std::vector<EqBandControls> bands_;
};

}  // namespace z9k
