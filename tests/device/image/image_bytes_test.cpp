/*
 * Checks the reading of a program image out of a reply's hex text. The 660 bytes stand as digit
 * pairs from character 14 to 1333. A text that ends too early or holds a bad pair gives no image
 * at all.
 */
#include "device/image/image_bytes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>

namespace z9k {
namespace {

ProgramImageBytes pattern() {
  ProgramImageBytes image{};
  for (std::size_t d = 0; d < image.size(); ++d) image[d] = static_cast<std::uint8_t>(d * 7 + 3);
  return image;
}

// A whole ProgramReply as the receive buffer holds it.
std::string replyText(const ProgramImageBytes& image) {
  // 14 header characters, 1320 for the image and 2 for F7 make 1336.
  std::string text = "F000012A030002";
  // Two digits and the terminating null that snprintf writes.
  char pair[3];
  for (std::uint8_t byte : image) {
    std::snprintf(pair, sizeof pair, "%02X", byte);
    text += pair;
  }
  return text + "F7";
}

TEST(ProgramImageHex, EachByteFromItsPairInEitherCase) {
  const ProgramImageBytes image = pattern();
  const std::string upper = replyText(image);
  ASSERT_EQ(upper.size(), 1336u);
  std::string lower = upper;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

  EXPECT_EQ(readProgramImageHex(upper), image);
  EXPECT_EQ(readProgramImageHex(lower), image);
  // Only the image's own characters count: header, id, command and F7 are not read.
  std::string odd = upper;
  // The replacement is exactly 14 characters long, which keeps the image pairs in place.
  odd.replace(0, 14, "not a header..");
  odd.replace(1334, 2, "zz");
  EXPECT_EQ(readProgramImageHex(odd), image);
  EXPECT_EQ(readProgramImageHex(std::string_view(upper).substr(0, 1334)), image);
}

TEST(ProgramImageHex, ShortTextOrBadPairGivesNothing) {
  const std::string good = replyText(pattern());
  struct Bad {
    const char* what;
    std::size_t at;
    const char* pair;
  };
  // Offsets are even so that each replacement covers one whole pair; 1332 is where the last one
  // starts. A blank, a sign or an 0x prefix would pass a lenient number parser, but here both
  // characters must be hex digits.
  const Bad cases[] = {
      {"first pair", 14, "G0"},
      {"last pair", 1332, "0x"},
      {"blank", 500, " 1"},
      {"sign", 500, "+1"},
  };
  for (const Bad& b : cases) {
    SCOPED_TRACE(b.what);
    std::string text = good;
    text.replace(b.at, 2, b.pair);
    EXPECT_FALSE(readProgramImageHex(text));
  }
  // One character short leaves half of the last pair.
  EXPECT_FALSE(readProgramImageHex(std::string_view(good).substr(0, 1333)));
  EXPECT_FALSE(readProgramImageHex(""));
}

}  // namespace
}  // namespace z9k
