#include "engine/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>

#include <fast_float/fast_float.h>

namespace tovrane {
namespace {

bool isBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}
bool isDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// True when the whole text is [sign] digits [. digits] [e [sign] digits],
// with at least one digit in the mantissa. Says whether one of the
// mantissa's digits is not zero, to tell an underflow from a written zero.
bool isPlainDecimal(std::string_view text, bool& nonZeroDigit)
{
    std::size_t i = 0;
    const auto skipDigits = [&] {
        const std::size_t start = i;
        while (i < text.size() && isDigit(text[i])) {
            nonZeroDigit = nonZeroDigit || text[i] != '0';
            ++i;
        }
        return i - start;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t mantissaDigits = skipDigits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissaDigits += skipDigits();
    }
    if (mantissaDigits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        const bool mantissaNonZero = nonZeroDigit;
        if (skipDigits() == 0)
            return false;
        nonZeroDigit = mantissaNonZero;
    }
    return i == text.size();
}

// Adds one to a run of decimal digits; true when it carries out of the run.
bool incrementDigits(char* first, char* last)
{
    while (last != first) {
        --last;
        if (*last != '9') {
            ++*last;
            return false;
        }
        *last = '0';
    }
    return true;
}

// The fixed-point text of |value| from its 15 significant digits, rounded
// half away from zero at the given decimal, without sign.
std::string roundedMagnitude(double magnitude, int decimals, int& exponent)
{
    // d.dddddddddddddde±x: 15 significant digits.
    char scientific[32];
    const char* end = std::to_chars(scientific, scientific + sizeof scientific, magnitude,
                                    std::chars_format::scientific, 14)
                          .ptr;
    char mantissa[15];
    mantissa[0] = scientific[0];
    std::memcpy(mantissa + 1, scientific + 2, 14);
    const char* exponentText = scientific + 17;
    if (*exponentText == '+')
        ++exponentText;
    std::from_chars(exponentText, end, exponent);

    // |value| = mantissa × 10^(exponent − 14); scaled = |value| × 10^decimals.
    const int shift = exponent - 14 + decimals;
    std::string scaled;
    if (shift >= 0) {
        scaled.reserve(15 + static_cast<std::size_t>(shift) + 2);
        scaled.assign(mantissa, 15);
        scaled.append(static_cast<std::size_t>(shift), '0');
    } else if (shift >= -15) {
        const auto kept = static_cast<std::size_t>(15 + shift);
        scaled.assign(1, '0');
        scaled.append(mantissa, kept);
        if (mantissa[kept] >= '5')
            incrementDigits(scaled.data(), scaled.data() + scaled.size());
    } else {
        scaled = "0";
    }
    return scaled;
}

__extension__ using U128 = unsigned __int128;

// Digits without leading zeros, written with the given number of decimals
// and at least one digit before the point: "11942" with 2 gives "119.42",
// "5" with 4 gives "0.0005", "" with 2 gives "0.00".
void appendWithDecimals(std::string& text, std::string_view digits, int decimals)
{
    const auto fraction = static_cast<std::size_t>(decimals);
    if (digits.size() <= fraction) {
        text += '0';
        if (fraction > 0)
            text += '.';
        text.append(fraction - digits.size(), '0');
        text.append(digits);
        return;
    }
    text.append(digits.substr(0, digits.size() - fraction));
    if (fraction > 0) {
        text += '.';
        text.append(digits.substr(digits.size() - fraction));
    }
}

// The text of ±scaled × 10^-decimals, assigned at once: written backwards
// on the stack, a digit at a time, with the point in its place and zeros up
// to one digit before it ("5" with 4 decimals is "0.0005").
void assignWithDecimals(std::string& text, bool negative, std::uint64_t scaled, int decimals)
{
    char written[32];
    char* const end = written + sizeof written;
    char* first = end;
    int digits = 0;
    do {
        *--first = static_cast<char>('0' + static_cast<int>(scaled % 10));
        scaled /= 10;
        if (++digits == decimals)
            *--first = '.';
    } while (scaled != 0 || digits <= decimals);
    if (negative)
        *--first = '-';
    text.assign(first, static_cast<std::size_t>(end - first));
}

// formatFixed for the values a check shows, in integer arithmetic: the
// 15-digit decimal is formed exactly from the double's binary mantissa (ties
// to even, as the general path's printf-style conversion does), then rounded
// half away from zero at the decimal shown. Gives up, for the general path,
// outside about 1e-8 … 4e15.
bool formatFixedQuickly(double value, int decimals, ShownNumber& result)
{
    static constexpr auto kPowers = [] {
        std::array<U128, 27> powers{};
        powers[0] = 1;
        for (std::size_t i = 1; i < powers.size(); ++i)
            powers[i] = powers[i - 1] * 10;
        return powers;
    }();
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-8 && magnitude < 4e15) || decimals < 0 || decimals > 4)
        return false;
    static constexpr double kDoublePowers[] = {1e0, 1e1, 1e2, 1e3, 1e4};
    const double power = kDoublePowers[static_cast<std::size_t>(decimals)];

    // Most values lie far from a tie at the decimal shown. Below 10^6 the
    // 15-digit decimal is within 5e-6 of the value scaled by up to 10^4, and
    // the scaling errs by less than 1e-6: more than 1e-5 from a half, both
    // round to the same whole number, found here in a double.
    std::uint64_t shown = 0;
    if (magnitude < 1e6) {
        const double scaled = magnitude * power;
        const double whole = std::floor(scaled);
        const double fraction = scaled - whole;
        if (std::fabs(fraction - 0.5) > 1e-5) {
            shown = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
            assignWithDecimals(result.text, value < 0 && shown != 0, shown, decimals);
            const double shownMagnitude = static_cast<double>(shown) / power;
            result.value = value < 0 && shown != 0 ? -shownMagnitude : shownMagnitude;
            return true;
        }
    }

    // magnitude = mantissa × 2^-shift exactly, read from the bits of a
    // normal double (the range test above excludes subnormals).
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const std::uint64_t mantissa =
        (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int binaryExponent = static_cast<int>(bits >> 52) - 1022; // magnitude in [2^(e-1), 2^e)
    const int shift = 53 - binaryExponent;
    if (shift <= 0 || shift >= 120)
        return false;

    // The decimal exponent e with 10^14 ≤ magnitude × 10^(14 − e) < 10^15.
    // log10(2) ≈ 77/256; the loop below corrects an estimate off by one.
    int e = ((binaryExponent - 1) * 77) >> 8;
    U128 digits15 = 0;
    int p = 0;
    for (int tries = 0;; ++tries) {
        p = 14 - e;
        if (p < 0 || p > 22 || tries > 3)
            return false;
        const U128 scaled = static_cast<U128>(mantissa) * kPowers[static_cast<std::size_t>(p)];
        const U128 whole = scaled >> shift;
        if (whole >= kPowers[15]) {
            ++e;
            continue;
        }
        if (whole < kPowers[14]) {
            --e;
            continue;
        }
        const U128 rest = scaled - (whole << shift);
        const U128 half = static_cast<U128>(1) << (shift - 1);
        digits15 = whole + ((rest > half || (rest == half && (whole & 1) != 0)) ? 1 : 0);
        break;
    }

    // digits15 × 10^-p, shown at the given decimal, half away from zero;
    // below 10^19, so it fits 64 bits.
    const auto digits = static_cast<std::uint64_t>(digits15);
    if (decimals >= p) {
        shown =
            digits * static_cast<std::uint64_t>(kPowers[static_cast<std::size_t>(decimals - p)]);
    } else if (p - decimals <= 16) {
        const auto unit =
            static_cast<std::uint64_t>(kPowers[static_cast<std::size_t>(p - decimals)]);
        shown = (digits + unit / 2) / unit;
    } // else less than half a unit: 0
    assignWithDecimals(result.text, value < 0 && shown != 0, shown, decimals);
    // What the text reads back as: below 2^53 both the digits and the power
    // of ten are exact doubles, and one division rounds as reading would.
    if (shown < (std::uint64_t{1} << 53)) {
        const double shownMagnitude = static_cast<double>(shown) / power;
        result.value = value < 0 && shown != 0 ? -shownMagnitude : shownMagnitude;
    } else {
        result.value = toNumber(result.text);
    }
    return true;
}

} // namespace

bool detail::readGeneralNumber(std::string_view text, double& value)
{
    text = trimBlanks(text);
    bool nonZeroDigit = false;
    if (!isPlainDecimal(text, nonZeroDigit))
        return false;
    // The parser takes no leading "+".
    if (text.front() == '+')
        text.remove_prefix(1);
    // fast_float rounds correctly, as from_chars does, in a fraction of the
    // time; it is told the format, so no locale plays a part.
    double parsed = 0;
    const auto [end, error] = fast_float::from_chars(text.data(), text.data() + text.size(), parsed,
                                                     fast_float::chars_format::general);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(parsed))
        return false;
    if (parsed == 0 && nonZeroDigit) // below the smallest double
        return false;
    value = parsed;
    return true;
}

namespace {

// The text by the rule formatFixed describes, taken literally: near the
// largest double it can round past it and no longer read back.
std::string textByTheRule(double value, int decimals)
{
    if (!std::isfinite(value))
        return value != value ? "nan" : (value < 0 ? "-inf" : "inf");
    if (ShownNumber shown; formatFixedQuickly(value, decimals, shown))
        return std::move(shown.text);
    int exponent = 0;
    std::string scaled = roundedMagnitude(std::fabs(value), decimals, exponent);

    // The digits without leading zeros, padded to one before the point.
    const auto fraction = static_cast<std::size_t>(decimals);
    const std::size_t firstDigit = std::min(scaled.find_first_not_of('0'), scaled.size());
    const bool isZero = firstDigit == scaled.size();
    std::string_view digits = std::string_view(scaled).substr(firstDigit);

    std::string text;
    text.reserve(digits.size() + fraction + 3);
    if (value < 0 && !isZero)
        text += '-';
    appendWithDecimals(text, digits, decimals);
    return text;
}

} // namespace

std::string formatFixed(double value, int decimals)
{
    std::string text = textByTheRule(value, decimals);
    // Only from 1e308 up can 15 digits round past the largest double, so
    // only there is the text read back.
    if (std::isfinite(value) && std::abs(value) >= 1e308 && !toNumber(text)) {
        // The exact decimal of the double always reads back as the same value.
        char exact[400];
        const auto written =
            std::to_chars(exact, exact + sizeof exact, value, std::chars_format::fixed, decimals);
        return std::string(exact, written.ptr);
    }
    return text;
}

ShownNumber formatShown(double value, int decimals)
{
    ShownNumber shown;
    if (formatFixedQuickly(value, decimals, shown))
        return shown;
    shown.text = textByTheRule(value, decimals);
    shown.value = toNumber(shown.text);
    return shown;
}

} // namespace tovrane
