// The band groups of the twelve channel pages: per band a frequency, gain and
// Q field with their spin pairs, a type list and a "Bypass" box, applied into
// the model, the channel's graph and the band's frame.
#pragma once

#include <array>

#include "platform/controls/controls.h"
#include "ui/filters/filter_context.h"

namespace z9k {

enum class BandField { Freq, Gain, Q };

inline constexpr int kBandTypes = 5;  // "PEQ", "LS6", "LS12", "HS6", "HS12"

class EqBands {
 public:
  // Makes every group, the hidden channels' too, and binds every handler.
  explicit EqBands(FilterContext& ctx);
  EqBands(const EqBands&) = delete;
  EqBands& operator=(const EqBands&) = delete;

  // RzGroupBox24 .. RzGroupBox35 by channel.
  GroupBox& group(int ch) { return *groups_.at(std::size_t(ch)); }
  // Band b: RzEdit(25 + b), RzEdit(97 + b), RzEdit(169 + b).
  Edit& field(BandField f, int b) { return *fields_[std::size_t(f)].at(std::size_t(b)); }
  // RzSpinButtons(1 + b), (73 + b), (145 + b): the pair beside the field.
  SpinButtons& spin(BandField f, int b) { return *spins_[std::size_t(f)].at(std::size_t(b)); }
  ComboBox& typeList(int b) { return *types_.at(std::size_t(b)); }   // RzComboBox(27 + b)
  CheckBox& bypassBox(int b) { return *boxes_.at(std::size_t(b)); }  // RzCheckBox(1 + b)

  // RzComboBox27Change .. RzComboBox98Change: the list's position becomes the
  // band's type, then redraw and queue. Only the user's choice runs it.
  void BandTypeChange(ComboBox& list, int b);
  // RzCheckBox1Click .. RzCheckBox72Click: the box's state into the channel's
  // enable mask, the channel's graph redrawn, the masks queued.
  void BypassClick(int b);

 private:
  void makeGroup(int ch);
  void applyFreq(Edit& e, int b);
  void applyGain(Edit& e, int b);
  void applyQ(Edit& e, int b);
  void redraw(int b);

  FilterContext& ctx_;
  std::array<GroupBox*, kChannels> groups_{};
  std::array<std::array<Edit*, kBands>, 3> fields_{};
  std::array<std::array<SpinButtons*, kBands>, 3> spins_{};
  std::array<ComboBox*, kBands> types_{};
  std::array<CheckBox*, kBands> boxes_{};
};

}  // namespace z9k
