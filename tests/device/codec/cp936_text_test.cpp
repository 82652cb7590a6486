/*
 * Checks the way device text takes from CP936 bytes to UTF-8 and back after an edit. Bytes without
 * a character show as U+FFFD and are kept aside, so that encoding can send them again; the tables
 * compare bytes as hex to make a mismatch readable.
 */
#include "device/codec/cp936_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

namespace z9k::codec {
namespace {

std::string hexOf(std::string_view bytes) {
  std::string out;
  for (char c : bytes) {
    char pair[3];
    // Without the cast, a negative char would widen to FFFFFFD6 and the three-byte buffer would
    // keep just "FF".
    std::snprintf(pair, sizeof pair, "%02X", static_cast<unsigned char>(c));
    out += pair;
  }
  return out;
}

TEST(Cp936Text, ReceivedBytesShowAsTextAndEachInvalidByteAsAKeptReplacement) {
  // The literals are split where a hex digit follows an escape, since "\x810" would be read as one
  // escape. In that row 81 alone is replaced and the 0 survives.
  const struct {
    std::string_view bytes;
    const char* text;
    const char* unmappedHex;
  } rows[] = {
      {"Hall 2\t", "Hall 2\t", ""},
      {"\xD6\xD0\xCE\xC4", "中文", ""},
      {"\x80", "€", ""},
      {"\xA8\xA6", "é", ""},
      {"a\xFF", "a\uFFFD", "FF"},
      {"\x81"
       "0",
       "\uFFFD0", "81"},                     // a four-byte lead the code page lacks
      {"A\xD6", "A\uFFFD", "D6"},            // cut inside a double-byte character
      {"\xA1\xFF", "\uFFFD\uFFFD", "A1FF"},  // a lead byte before a byte no character has
      {"", "", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(hexOf(row.bytes));
    const DeviceText shown = decodeCp936(row.bytes);
    EXPECT_EQ(shown.text, row.text);
    EXPECT_EQ(hexOf(shown.unmapped), row.unmappedHex);
  }
}

TEST(Cp936Text, ACharacterConvertsOnlyWhenTheCodePageHoldsIt) {
  // U+FFFD has no bytes of its own here, which is why an edited text needs the kept ones.
  const struct {
    const char* character;
    std::optional<std::string> bytes;
  } rows[] = {
      {"A", "A"},         {"中", "\xD6\xD0"},  {"é", "\xA8\xA6"},        {"€", "\x80"},
      {"：", "\xA3\xBA"}, {"©", std::nullopt}, {"\uFFFD", std::nullopt}, {"", std::nullopt}};
  for (const auto& row : rows)
    EXPECT_EQ(encodeCp936Character(row.character), row.bytes) << row.character;
}

TEST(Cp936Text, AnEditedTextSendsTheKeptBytesOfItsReplacementsAndNeverHalfACharacter) {
  // For the source FF 61 81, the replacement left behind the a must send 81 and the one left
  // before it FF, so counting replacements from the start would not be enough.
  const struct {
    const char* what;
    std::string_view source;  // received bytes
    const char* edited;
    std::size_t limit;
    const char* bytesHex;
  } rows[] = {
      {"unchanged",
       "A\xFF"
       "B\x81",
       "A\uFFFDB\uFFFD", 20, "41FF4281"},
      {"the first replacement deleted",
       "\xFF"
       "a\x81",
       "a\uFFFD", 20, "6181"},
      {"the second replacement deleted",
       "\xFF"
       "a\x81",
       "\uFFFDa", 20, "FF61"},
      {"a replacement the source lacks sends nothing", "a", "a\uFFFDb", 20, "6162"},
      {"a character the code page lacks sends nothing", "", "a©b", 20, "6162"},
      {"cut before a character that passes the limit", "", "ABC中D", 4, "414243"},
      {"a double-byte text cut at twenty bytes", "", "一二三四五六七八九十百", 20,
       "D2BBB6FEC8FDCBC4CEE5C1F9C6DFB0CBBEC5CAAE"},
  };
  // The limit counts bytes: after "ABC" a two-byte character would make 5 of 4, so the text ends
  // there and the D is not sent, though it would fit. At 20 bytes, ten two-byte characters go out
  // and the eleventh is dropped.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(hexOf(encodeCp936(row.edited, decodeCp936(row.source), row.limit)), row.bytesHex);
  }
}

}  // namespace
}  // namespace z9k::codec
