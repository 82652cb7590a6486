/*
 * Trims the shared front and the shared end of two texts; what lies between is the change. The
 * front is moved back to where a character starts in both.
 */
#include "platform/controls/text_change.h"

#include <algorithm>

namespace z9k {

namespace {

bool startsCharacter(std::string_view s, std::size_t i) {
  return i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80;
}

}  // namespace

TextChange changeBetween(std::string_view before, std::string_view after, std::size_t caret) {
  const std::size_t shorter = std::min(before.size(), after.size());
  std::size_t front = 0;
  while (front < shorter && before[front] == after[front]) ++front;
  while (front > 0 && !(startsCharacter(before, front) && startsCharacter(after, front))) --front;

  caret = std::min(caret, after.size());
  const std::string_view afterCaret = after.substr(caret);
  std::size_t end = 0;
  if (afterCaret.size() <= before.size() && before.ends_with(afterCaret)) {
    end = afterCaret.size();
    // The end wins over the front: "aa" to "aaa" with caret 1 has front 2 and end 2, so front
    // drops to 0 and "a" is inserted there.
    front = std::min({front, caret, before.size() - end});
  } else {
    // The cap keeps front and end from overlapping.
    while (end < shorter - front &&
           before[before.size() - 1 - end] == after[after.size() - 1 - end])
      ++end;
    while (end > 0 && !startsCharacter(after, after.size() - end)) --end;
  }
  return {front, before.size() - front - end, after.substr(front, after.size() - front - end)};
}

}  // namespace z9k
