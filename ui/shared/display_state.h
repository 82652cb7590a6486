// What the pages show and share besides the controls' own state: the remembered
// field text, the knob and handle positions, the graphs' geometry, the selected
// fader, and the band and filter the curve routines act on.
#pragma once

#include <array>
#include <string>

#include "device/one_based.h"
#include "device/settings_model.h"
#include "platform/canvas/point.h"

namespace z9k {

struct DisplayState {
  std::string editTextSnapshot;
  bool snapshotArmed = false;
  bool dragging = false;
  int currentBand = 0;
  int currentCrossover = 0;
  int selectedFader = 0;  // 1..12, 0 = none
  int previousFader = 0;
  OneBased<Point, kChannels> faderKnobs;
  OneBased<Point, kChannels> delayKnobs;
  std::array<Point, kBands> bandHandles{};
  int graphWidth = 0;
  int graphHeight = 0;
  int graphLeftMargin = 0;
  int graphRightMargin = 0;

  // Everything back to 0, false or empty, then the values the start-up sets.
  void setStartValues();
};

}  // namespace z9k
