// The caption every channel strip and group carries: bold red on black,
// centred.
#pragma once

#include <string>
#include <string_view>

#include "platform/controls/form.h"
#include "platform/controls/label.h"

namespace z9k {

Label& addChannelTitle(Form& form, std::string name, Container& parent, Rect rect,
                       std::string_view caption);

}  // namespace z9k
