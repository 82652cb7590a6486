/*
 * Steps over UTF-8 text by treating bytes of the form 10xxxxxx as part of the character before
 * them, without validating sequences.
 */
#include "platform/text/utf8.h"

namespace z9k::utf8 {

static bool continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::string_view untilNul(std::string_view s) {
  return s.substr(0, s.find('\0'));
}

std::size_t length(std::string_view s) {
  std::size_t n = 0;
  // The first byte counts even as a continuation, matching offsetOf(), which always steps over one
  // byte first.
  for (std::size_t i = 0; i < s.size(); ++i) n += (i == 0 || !continuation(s[i])) ? 1 : 0;
  return n;
}

std::size_t offsetOf(std::string_view s, std::size_t i) {
  std::size_t at = 0;
  while (i > 0 && at < s.size()) {
    ++at;
    while (at < s.size() && continuation(s[at])) ++at;
    --i;
  }
  return at;
}

std::string_view prefix(std::string_view s, std::size_t n) {
  return s.substr(0, offsetOf(s, n));
}

std::string fromLatin1(unsigned char c) {
  if (c < 0x80) return std::string(1, char(c));
  // 0xE9 becomes 0xC3 0xA9.
  return {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))};
}

}  // namespace z9k::utf8
