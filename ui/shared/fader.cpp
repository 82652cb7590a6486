#include "ui/shared/fader.h"

#include "device/codec/extended.h"
#include "device/codec/number_text.h"

namespace z9k {
namespace {

// 2/11 dB per row, spelled as the literal: its excess over 2/11 is what makes rows 38,
// 49, 60, 71 and 82 read 9.9, 7.9, 5.9, 3.9 and 1.9 dB rather than the round values.
constexpr long double kDbPerRow = 0.18181818181818182L;

}  // namespace

std::optional<int> gainTextToFaderY(std::string_view text) {
  const auto dB = codec::textToNumber(codec::dropLastChars(text, 3));
  if (!dB) return std::nullopt;
  return codec::trunc((12.0L - *dB) * 286 / 52 + 27) - 11;
}

double faderYToGainDb(int y) {
  const int tenths = codec::trunc((12.0L - static_cast<long double>(y - 27) * kDbPerRow) * 10);
  return tenths / 10.0;
}

}  // namespace z9k
