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

// Reads the text as binary with its last character in the lowest place: a "1"
// sets its bit, anything else (the trailing blank too) is a 0, so "110 " gives 12.
double binaryTextToNumber(std::string_view text);

// hex spelled out in binary, four digits for each hex digit, then destination after
// it: "C" onto "01" gives "110001". Nothing when hex holds anything but hex digits.
std::optional<std::string> hexTextToBinaryText(std::string_view hex, std::string_view destination);

}  // namespace z9k::codec
