// The link's indicators on the window: the level meters of the Limiters page
// (Out 1..8 on iLedBar1..8, In A..D on iLedBar9..12) and the hidden lamp label.
#pragma once

#include "platform/controls/form.h"

namespace z9k {

void createLinkIndicators(Form& form);

}  // namespace z9k
