// UTF-8 text helpers, for the controls and the device code: the cut at the first zero byte,
// and counting and slicing by characters rather than bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace z9k::utf8 {

// A text set into a control shows, and reads back, only up to its first zero byte.
std::string_view untilNul(std::string_view s);

// Characters of s; a byte that cannot start a UTF-8 sequence still counts as one.
std::size_t length(std::string_view s);

// Byte offset of character index i, or s.size() past the end.
std::size_t offsetOf(std::string_view s, std::size_t i);

// The first n characters of s.
std::string_view prefix(std::string_view s, std::size_t n);

// The UTF-8 form of one Latin-1 byte.
std::string fromLatin1(unsigned char c);

}  // namespace z9k::utf8
