// Device texts (program names, the version) are the processor's code page 936
// bytes; controls hold UTF-8. These convert between the two with iconv.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace z9k::codec {

inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

// A received text as a control shows it. A byte that does not begin a valid
// character of the code page shows as one U+FFFD and is kept in `unmapped`, so
// that the text can be sent back as it came.
struct DeviceText {
  std::string text;      // UTF-8
  std::string unmapped;  // the byte behind each U+FFFD of text, in order
};

DeviceText decodeCp936(std::string_view bytes);

// The code page's bytes for one UTF-8 character; none for a character the code
// page does not hold, U+FFFD among them.
std::optional<std::string> encodeCp936Character(std::string_view character);

// The bytes of `text`, which began as `source` and was edited since: each
// U+FFFD still there sends the byte it stood for in source, one that cannot be
// traced back sends nothing, and neither does a character the code page does
// not hold. The bytes end before the first character that would pass `limit`.
std::string encodeCp936(std::string_view text, const DeviceText& source, std::size_t limit);

}  // namespace z9k::codec
