/*
 * Puts the shared display state back to its start-up values in one call.
 */
#include "ui/shared/display_state.h"

namespace z9k {

namespace {
constexpr std::array<int, 6> kStartHandleX = {122, 227, 304, 380, 485, 560};
}  // namespace

void DisplayState::setStartValues() {
  *this = DisplayState{};
  snapshotArmed = true;
  // The six columns repeat, so bands 0 and 6 both start at x 122.
  for (int b = 0; b < kBands; ++b) bandHandles[std::size_t(b)] = {kStartHandleX[b % 6], 109};
  delayKnobs.fill({4, 8});
  faderKnobs.fill({24, 16});
  graphWidth = 948;
  graphHeight = 315;
}

}  // namespace z9k
