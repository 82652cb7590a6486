#include "device/codec/q.h"

#include "device/codec/nearest.h"
#include "device/codec/number_text.h"
#include "device/codec/tables.h"

namespace z9k::codec {

std::optional<int> qTextToIndex(std::string_view text) {
  const auto parsed = textToNumber(text);
  if (!parsed) return std::nullopt;
  long double q = *parsed;
  // The exact table ends, not one-decimal texts of them.
  if (q > kQTable.front()) q = kQTable.front();
  if (q < kQTable.back()) q = kQTable.back();
  return nearestDescending(kQTable, q);
}

}  // namespace z9k::codec
