#pragma once

// The fast path of readNumber (number_text.h), inline in every caller.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tovrane::detail {

// The common input, a short decimal such as "150" or "-201.1", read without
// the general parser: its digits fit a double's 53-bit mantissa exactly and
// one division by an exact power of ten rounds correctly, as the general
// parser would. Anything else is left to the general parser.
inline bool readShortDecimal(std::string_view text, double& value)
{
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (text.empty() || text.size() > 16)
        return false;
    std::size_t i = 0;
    const bool negative = text[0] == '-';
    if (negative || text[0] == '+')
        ++i;
    std::uint64_t mantissa = 0;
    std::size_t digits = 0;
    std::size_t fractionDigits = 0;
    bool inFraction = false;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch >= '0' && ch <= '9') {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(ch - '0');
            ++digits;
            fractionDigits += inFraction ? 1 : 0;
        } else if (ch == '.' && !inFraction) {
            inFraction = true;
        } else {
            return false;
        }
    }
    if (digits == 0 || digits > 15)
        return false;
    // Below 10^15 the mantissa converts as a signed integer, in one
    // instruction; an exact integer needs no division, the slowest step here.
    const auto whole = static_cast<double>(static_cast<std::int64_t>(mantissa));
    const double magnitude = fractionDigits == 0 ? whole : whole / kPowersOfTen[fractionDigits];
    value = negative ? -magnitude : magnitude;
    return true;
}

// Every other text: blanks, exponents, long mantissas.
bool readGeneralNumber(std::string_view text, double& value);

} // namespace tovrane::detail
