/*
 * Each change to the lines is followed by notifyView(); clearing an empty buffer or reading a line
 * notifies nobody.
 */
#include "platform/controls/memo.h"

#include "platform/text/utf8.h"

namespace z9k {

void Memo::clear() {
  if (lines_.empty()) return;
  lines_.clear();
  notifyView();
}

void Memo::add(std::string_view line) {
  lines_.emplace_back(utf8::untilNul(line));
  notifyView();
}

std::string Memo::line(int i) const {
  return std::string(utf8::prefix(lines_.at(std::size_t(i)), kMaxLineRead));
}

}  // namespace z9k
