// Reading a typed Q: the processor knows only the steps of its Q table, so a
// text becomes the index of the step closest to it.
#pragma once

#include <optional>
#include <string_view>

namespace z9k::codec {

// A text past either end of the table takes that end's index. The table falls as
// the index rises, so a text halfway between two steps gets the larger Q.
// Nothing for a text that is not a number.
std::optional<int> qTextToIndex(std::string_view text);

}  // namespace z9k::codec
