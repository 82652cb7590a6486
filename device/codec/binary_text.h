// Numbers as texts of binary digits, and hex as binary digits. The editor's own
// code does not call them; only their tests and the codec fuzzer do.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace z9k::codec {

// The binary digits of n without leading zeros, followed by one blank: 6 gives "110 ".
// The blank is part of the text and counts where callers cut groups out of it. A
// negative n shows its 32-bit two's complement.
std::string numberToBinaryText(int n);

// Each "1" at position i (from 1) of a text of length L adds 2^(L - i); any other
// character, the blank included, adds nothing but keeps its place: "110 " gives 12.
double binaryTextToNumber(std::string_view text);

// Four binary digits per hex digit of hex, in order, put in front of destination
// ("A5" onto "" gives "10100101"). Nothing when hex holds a character that is not a hex
// digit.
std::optional<std::string> hexTextToBinaryText(std::string_view hex, std::string_view destination);

}  // namespace z9k::codec
