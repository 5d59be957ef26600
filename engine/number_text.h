#pragma once

#include "engine/short_decimal.h"

#include <optional>
#include <string>
#include <string_view>

namespace tovrane {

// Reads a plain decimal number, whatever the machine's locale: surrounding
// blanks, an optional sign, digits with an optional "." fraction (".5" and
// "5." included) and an optional exponent. Anything else (empty text, ","
// as decimal point or grouping, hex, "inf", "nan", trailing characters, a
// value beyond the range of a double) is not a number: false, and value is
// left as it was.
//
// Inline: a check reads a dozen numbers, and the call would cost about as
// much as reading a short one; anything but a short decimal goes out of line.
inline bool readNumber(std::string_view text, double& value)
{
    return detail::readShortDecimal(text, value) || detail::readGeneralNumber(text, value);
}

// The same as an optional. Inline, so a caller's compiler sees the bool of
// readNumber: an optional<double> returned from another unit is stored a byte
// at a time and read back whole, which costs more than reading the number.
inline std::optional<double> toNumber(std::string_view text)
{
    double value = 0;
    if (!readNumber(text, value))
        return std::nullopt;
    return value;
}

// The fixed-point text of a value with the given number of decimals: 2 for
// the "0.00" results, 4 for the "0.0000" ones. The value is first taken at
// 15 significant digits, as it would be written down, and that decimal is
// rounded half away from zero, so 89.015 shows as 89.02 although its double
// lies just below. A value that rounds to zero has no minus sign. Within
// half a unit of the 15th digit of the largest double, 15 digits would round
// past it; the exact decimal of the double is written there instead, so the
// text always reads back.
std::string formatFixed(double value, int decimals);

// A result as a check shows it: its text by the 15-digit rule above and the
// number that text reads back as, without reading it again. The value is
// unset where the rule's text does not read back (an infinite value, or one
// so near the largest double that 15 digits round past it): such a result
// cannot be shown, nor compared as shown. Elsewhere the text is formatFixed's.
struct ShownNumber {
    std::string text;
    std::optional<double> value;
};
ShownNumber formatShown(double value, int decimals);

} // namespace tovrane
