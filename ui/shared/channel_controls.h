// The channel pages' controls that another page drives. Channel copy fills the
// target's controls and commits through their own handlers, so a copied value
// takes the same path to the model and the line as a user's edit.
#pragma once

#include "platform/controls/controls.h"

namespace z9k {

enum class LimiterList { Threshold, Attack, Release };

// One output's limiter lists on the "Limiters" page.
struct LimiterControls {
  ComboBox& threshold;
  ComboBox& attack;
  ComboBox& release;

  ComboBox& list(LimiterList which) const {
    return which == LimiterList::Threshold ? threshold
           : which == LimiterList::Attack  ? attack
                                           : release;
  }
};

// Channels are 0..11 (In A..D, Out 1..8), outputs 0..7 (Out 1..8).
class ChannelControls {
 public:
  virtual Edit& gainField(int channel) = 0;
  virtual GlyphButton& muteButton(int channel) = 0;
  virtual GlyphButton& polarityButton(int output) = 0;
  virtual Edit& delayField(int channel) = 0;
  virtual const LimiterControls& limiter(int output) = 0;
  virtual ComboBox& routeList(int output) = 0;

 protected:
  ~ChannelControls() = default;
};

}  // namespace z9k
