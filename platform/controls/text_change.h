// The one replacement that turns a field's text into the text the view made of
// it by a paste, cut, undo or Delete, found from what the two texts share.
#pragma once

#include <cstddef>
#include <string_view>

namespace z9k {

struct TextChange {
  std::size_t from = 0;       // bytes kept in front, in both texts
  std::size_t removed = 0;    // bytes of the old text replaced
  std::string_view inserted;  // what stands there in the new text
};

// `caret` is a byte offset into `after`. When the old text ends with what
// follows the caret, the insertion ends at the caret, as a paste leaves it;
// otherwise the change is the middle between the shared front and end.
TextChange changeBetween(std::string_view before, std::string_view after, std::size_t caret);

}  // namespace z9k
