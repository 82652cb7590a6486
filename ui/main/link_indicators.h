// The link's indicator that no page makes: the hidden lamp label of the top
// bar. The level meters are the Limiters page's.
#pragma once

#include "platform/controls/form.h"

namespace z9k {

void createLinkIndicators(Form& form);

}  // namespace z9k
