// The 660 bytes of a program image and where they stand in its hex text: a
// ProgramReply in the receive buffer or a single-program file, read once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace z9k {

inline constexpr std::size_t kProgramImageSize = 660;
using ProgramImageBytes = std::array<std::uint8_t, kProgramImageSize>;

// Image byte d is the pair at characters 2d + 14 and 2d + 15 (from 0), behind the
// reply's header, device id and command; the F7 after it is not read.
inline constexpr std::size_t kImageHexFirst = 14;
inline constexpr std::size_t kImageHexEnd = kImageHexFirst + 2 * kProgramImageSize;

// The image bytes of the text, whose digits may be of either case. Nothing when the
// text ends before the last image byte or one of its pairs is not two hex digits.
std::optional<ProgramImageBytes> readProgramImageHex(std::string_view text);

}  // namespace z9k
