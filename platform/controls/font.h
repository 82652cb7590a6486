// Text alignment of controls; their fonts are the canvas's.
#pragma once

#include "platform/canvas/font.h"

namespace z9k {

enum class Alignment { Left, Right, Center };

}  // namespace z9k
