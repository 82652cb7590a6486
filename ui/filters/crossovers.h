// The crossover groups: per output a high-pass and a low-pass filter, each a
// frequency field with its spin pair and a type list, applied into the model,
// the output's graph and the filter's frame; and the inputs' inert look-alikes.
#pragma once

#include <array>

#include "platform/controls/controls.h"
#include "ui/filters/filter_context.h"

namespace z9k {

class Crossovers {
 public:
  // Makes the groups of all eight outputs (7 and 8 on hidden pages) and of the
  // four inputs, and binds every handler.
  explicit Crossovers(FilterContext& ctx);
  Crossovers(const Crossovers&) = delete;
  Crossovers& operator=(const Crossovers&) = delete;

  // RzGroupBox37 .. RzGroupBox44 by output 1..8.
  GroupBox& group(int n) { return *groups_.at(std::size_t(n - 1)); }
  // By crossover index i: RzEdit245.. / RzEdit257.., RzComboBox103.. / RzComboBox115..,
  // RzSpinButtons221.. / RzSpinButtons233.. for the high-pass (even i) / low-pass (odd i).
  Edit& field(int i) { return *fields_.at(std::size_t(i)); }
  ComboBox& typeList(int i) { return *types_.at(std::size_t(i)); }
  SpinButtons& spin(int i) { return *spins_.at(std::size_t(i)); }
  // The input group of channel 0..3: only its title shows.
  GroupBox& inputGroup(int ch) { return *inputGroups_.at(std::size_t(ch)); }

  // RzComboBox103Change .. RzComboBox122Change: the list's position becomes the
  // filter's type, then redraw and queue. A list that shows no entry (a type
  // beyond it came with a program) leaves the type as it came, in seven bits.
  void CrossoverTypeChange(ComboBox& list, int i);
  // CrossoverFreqStepDown/Up: one code, within 10..255; redraw and queue.
  void CrossoverFreqStep(int i, bool up);
  // The pair's handler: the step, then the field shows the stored code's text.
  void SpinClick(int i, bool up);
  // The output's graph: grid, the filter's row recomputed with the sum, handles.
  void RedrawOutputGraph(int i);

 private:
  void makeOutputGroup(int n);
  void makeInputGroup(int ch);
  void applyFreq(Edit& e, int i);
  void select(Edit& e, int i);

  FilterContext& ctx_;
  std::array<GroupBox*, kOutputs> groups_{};
  std::array<GroupBox*, 4> inputGroups_{};
  std::array<Edit*, kCrossovers> fields_{};
  std::array<ComboBox*, kCrossovers> types_{};
  std::array<SpinButtons*, kCrossovers> spins_{};
};

}  // namespace z9k
