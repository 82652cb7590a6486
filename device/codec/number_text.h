// Reading and writing the numbers of every field, independent of the user's
// locale, so the same text means the same value on every machine.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace z9k::codec {

// Reads blanks, an optional sign, digits with an optional full stop (a lone "." is 0),
// an optional exponent whose digits may be missing ("1e" is 1), blanks, and nothing else.
// A value beyond the double range is not a number; one too small for it reads as zero.
std::optional<double> textToNumber(std::string_view text);

// The value with the given number of decimals (1 for "0.0" .. 3 for "0.000"), halves
// rounded away from zero, as the exact value of the double shows them. A result that
// rounds to zero carries no minus sign.
std::string formatDecimals(double value, int decimals);

// Text without its last n characters (UTF-8 aware), empty when it is shorter: how the
// unit suffix (" dB", " mS") comes off before a number is read.
std::string_view dropLastChars(std::string_view text, int n);

}  // namespace z9k::codec
