// Q of an EQ band: a Q text to the Q index whose entry is nearest, within the range
// the table covers.
#pragma once

#include <optional>
#include <string_view>

namespace z9k::codec {

// 92.302..0.267 to indexes 0..78; a tie goes to the lower index, the larger Q.
std::optional<int> QTextToIndex(std::string_view text);

}  // namespace z9k::codec
