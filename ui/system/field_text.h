// What the System page's text fields hold: a program name in the processor's
// code page, a password in ASCII, and the trim a typed name or password gets.
#pragma once

#include <string>
#include <string_view>

#include "platform/controls/edit.h"

namespace z9k {

inline constexpr int kNameBytes = 20;

// Weighs each character by the code page bytes it is sent as and takes only
// what the code page holds. A U+FFFD from a received name weighs the one byte
// it keeps, and cannot be typed or pasted.
EditCharset nameCharset();

// One byte a character: a paste that brings anything outside ASCII is refused.
EditCharset passwordCharset();

// Without leading and trailing blanks and control characters (codes up to 32),
// as a typed name or password is taken.
std::string trimBlanks(std::string_view s);

}  // namespace z9k
