/*
 * Builds the rules by which the edit fields weigh and accept characters, and trims what was typed.
 */
#include "ui/system/field_text.h"

#include "device/codec/cp936_text.h"

namespace z9k {

EditCharset nameCharset() {
  return {[](std::string_view c) {
            if (c == codec::kReplacementCharacter) return 1;
            const auto bytes = codec::encodeCp936Character(c);
            return bytes ? int(bytes->size()) : 0;  // sent as nothing
          },
          [](std::string_view c) { return codec::encodeCp936Character(c).has_value(); }};
}

EditCharset passwordCharset() {
  return {{}, [](std::string_view c) {
            // A character outside ASCII takes two or more bytes in UTF-8, so the size test already
            // refuses it.
            return c.size() == 1 && static_cast<unsigned char>(c[0]) < 0x80;
          }};
}

std::string trimBlanks(std::string_view s) {
  // Without the cast, bytes from 0x80 up are negative where char is signed and would be trimmed as
  // blanks.
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return std::string(s);
}

}  // namespace z9k
