// Device texts (preset names, passwords) meet the controls through Latin-1:
// one byte per character each way, so a name round-trips byte for byte.
#pragma once

#include <string>
#include <string_view>

namespace z9k {

// Each raw byte as its UTF-8 character.
std::string Latin1ToText(std::string_view raw);

// A control's UTF-8 text as bytes; a character above U+00FF, which the fields
// never take, becomes "?".
std::string TextToLatin1(std::string_view text);

// Without leading and trailing blanks and control characters (codes up to 32),
// as a typed name or password is taken.
std::string TrimBlanks(std::string_view s);

}  // namespace z9k
