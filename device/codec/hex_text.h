// Hexadecimal text as the receive buffer and the program files hold it: a text of hex
// digits, either case, read as a number.
#pragma once

#include <optional>
#include <string_view>

namespace z9k::codec {

// Nothing for an empty text, any character that is not a hex digit (no sign, prefix or
// blank), or a value above the int range.
std::optional<int> hexToInt(std::string_view text);

}  // namespace z9k::codec
