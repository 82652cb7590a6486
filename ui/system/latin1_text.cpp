/*
 * Converts between raw Latin-1 bytes and UTF-8 one character at a time, and trims blanks from
 * either end of a text.
 */
#include "ui/system/latin1_text.h"

#include "platform/controls/utf8.h"

namespace z9k {

std::string Latin1ToText(std::string_view raw) {
  std::string out;
  for (char ch : raw) out += utf8::fromLatin1(static_cast<unsigned char>(ch));
  return out;
}

std::string TextToLatin1(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // Counted from i, so the whole character is stepped over and gives one byte, even when it
    // becomes "?".
    const std::size_t next = utf8::offsetOf(text.substr(i), 1) + i;
    if (lead < 0x80) {
      out.push_back(char(lead));
    } else if ((lead & 0xE0) == 0xC0 && next - i == 2 && lead <= 0xC3) {
      // A lead of 0xC3 at most keeps the result within 0xFF: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
      out.push_back(char(((lead & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F)));
    } else {
      out.push_back('?');
    }
    i = next;
  }
  return out;
}

std::string TrimBlanks(std::string_view s) {
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return std::string(s);
}

}  // namespace z9k
