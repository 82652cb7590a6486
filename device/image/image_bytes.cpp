/*
 * Checks the length once, 14 + 2 x 660 = 1334 characters, so every pair in the loop lies inside
 * the text; one bad pair discards the image.
 */
#include "device/image/image_bytes.h"

#include "device/codec/hex_text.h"

namespace z9k {

std::optional<ProgramImageBytes> readProgramImageHex(std::string_view text) {
  if (text.size() < kImageHexEnd) return std::nullopt;
  ProgramImageBytes image{};
  for (std::size_t d = 0; d < kProgramImageSize; ++d) {
    const std::optional<int> value = codec::hexToInt(text.substr(kImageHexFirst + 2 * d, 2));
    if (!value) return std::nullopt;
    image[d] = static_cast<std::uint8_t>(*value);
  }
  return image;
}

}  // namespace z9k
