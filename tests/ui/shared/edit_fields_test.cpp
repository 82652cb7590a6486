/*
 * Pins down which typed characters each kind of number field lets through and which unit suffix is
 * taken off its text.
 */
#include "ui/shared/edit_fields.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string_view>

namespace z9k {
namespace {

TEST(KeyFilter, EachKindPassesItsOwnSet) {
  const FieldKind all[] = {FieldKind::ChannelGain, FieldKind::ChannelDelay,
                           FieldKind::EqFreq,      FieldKind::EqGain,
                           FieldKind::EqQ,         FieldKind::CrossoverFreq};
  for (FieldKind k : all) {
    // Backspace and Enter reach the filter as characters, so they have to pass along with the
    // digits.
    for (char c : std::string_view("0123456789.\b\r")) EXPECT_TRUE(keyPasses(k, c)) << int(c);
    // Letters, space, comma, plus, Ctrl+C, Ctrl+V, Esc.
    for (char c : std::string_view("aE ,+\x03\x16\x1b")) EXPECT_FALSE(keyPasses(k, c)) << int(c);
  }
  // Entries follow the order of all[], so the two arrays must change together; just the two gain
  // kinds take a minus.
  const bool minus[] = {true, false, false, true, false, false};
  for (std::size_t i = 0; i < std::size(all); ++i) EXPECT_EQ(keyPasses(all[i], '-'), minus[i]);
}

TEST(UnitSuffix, OnlyTheFirstMatchingSuffixComesOff) {
  struct Case {
    FieldKind kind;
    const char* text;
    const char* stripped;
  };
  // The space before the unit is optional, and "7 dB dB" loses one suffix to become "7 dB". A
  // delay field leaves "dB" alone.
  const Case cases[] = {
      {FieldKind::ChannelGain, "7 dB", "7"},       {FieldKind::ChannelGain, "7dB", "7"},
      {FieldKind::ChannelGain, "7 dB dB", "7 dB"}, {FieldKind::ChannelDelay, "12.5 Ft", "12.5"},
      {FieldKind::ChannelDelay, "3mS", "3"},       {FieldKind::ChannelDelay, "3 Mt", "3"},
      {FieldKind::ChannelDelay, "3 dB", "3 dB"},   {FieldKind::EqGain, "3 dB", "3 dB"},
  };
  for (const Case& c : cases) EXPECT_EQ(stripUnitSuffix(c.kind, c.text), c.stripped) << c.text;
}

}  // namespace
}  // namespace z9k
