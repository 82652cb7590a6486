// The floating-point environment the value codec and the curves rely on: all
// exceptions masked, extended precision, round to nearest.
#pragma once

namespace z9k {

// Puts the x87 control word in that state if anything changed it; returns
// whether it had to.
bool ensureFloatingPointControl();

}  // namespace z9k
