// The crossover groups: per output a high-pass and a low-pass filter, each a
// frequency field with its spin pair and a type list, applied into the model,
// the output's graph and the filter's frame; and the inputs' inert look-alikes.
#pragma once

#include <array>
#include <vector>

#include "platform/controls/controls.h"
#include "ui/filters/filter_context.h"

namespace z9k {

enum class Side { HighPass, LowPass };

// One filter's row in its group.
struct CrossoverControls {
  Label& caption;
  Label& typeCaption;
  Edit& frequency;
  SpinButtons& frequencySpin;
  ComboBox& type;
};

struct CrossoverGroup {
  GroupBox& box;
  Label& title;
};

class Crossovers {
 public:
  // Makes the groups of all eight outputs (7 and 8 on hidden pages) and of the
  // four inputs, and binds every handler.
  explicit Crossovers(FilterContext& ctx);
  Crossovers(const Crossovers&) = delete;
  Crossovers& operator=(const Crossovers&) = delete;

  // By output 0..7.
  const CrossoverGroup& crossoverGroup(int output) const { return groups_.at(std::size_t(output)); }
  CrossoverControls& crossover(int output, Side side) {
    return crossoverAt(2 * output + int(side));
  }
  // By the model's crossover number: each output's high-pass, then its low-pass.
  CrossoverControls& crossoverAt(int i) { return filters_.at(std::size_t(i)); }
  // The input group of channel 0..3: only its title shows.
  const CrossoverGroup& inputCrossoverGroup(int ch) const {
    return inputGroups_.at(std::size_t(ch));
  }
  CrossoverControls& inputCrossover(int ch, Side side) {
    return inputFilters_.at(std::size_t(2 * ch + int(side)));
  }

  // The list's position becomes the filter's type, then redraw and queue. A
  // list that shows no entry (a type beyond it came with a program) leaves the
  // type as it came, in seven bits.
  void crossoverTypeChanged(int i);
  // One code, within 10..255; redraw and queue.
  void stepFrequency(int i, bool up);
  // The pair's handler: the step, then the field shows the stored code's text.
  void spinClicked(int i, bool up);
  // The output's graph: grid, the filter's row recomputed with the sum, handles.
  void redrawOutputGraph(int i);

 private:
  void makeOutputGroup(int output);
  void makeInputGroup(int ch);
  void applyFreq(Edit& e, int i);
  void select(Edit& e, int i);

  FilterContext& ctx_;
  std::vector<CrossoverGroup> groups_;
  std::vector<CrossoverGroup> inputGroups_;
  std::vector<CrossoverControls> filters_;
  std::vector<CrossoverControls> inputFilters_;
};

}  // namespace z9k
