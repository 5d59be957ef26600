#include "engine/number_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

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
// with at least one digit in the mantissa.
bool isPlainDecimal(std::string_view text)
{
    std::size_t i = 0;
    const auto skipDigits = [&] {
        const std::size_t start = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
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
        if (skipDigits() == 0)
            return false;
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

} // namespace

std::optional<double> toNumber(std::string_view text)
{
    text = trimBlanks(text);
    if (!isPlainDecimal(text))
        return std::nullopt;
    // from_chars takes no leading "+".
    if (text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string formatFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return value != value ? "nan" : (value < 0 ? "-inf" : "inf");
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
    if (digits.size() <= fraction) {
        text += '0';
        if (fraction > 0)
            text += '.';
        text.append(fraction - digits.size(), '0');
        text.append(digits);
    } else {
        text.append(digits.substr(0, digits.size() - fraction));
        if (fraction > 0) {
            text += '.';
            text.append(digits.substr(digits.size() - fraction));
        }
    }

    // Near the largest double, 15 significant digits can round past it, and
    // the text would no longer read back. The exact decimal of the double is
    // then written instead: it always reads back as the same value.
    if (exponent >= 308 && !toNumber(text)) {
        char exact[400];
        const auto written =
            std::to_chars(exact, exact + sizeof exact, value, std::chars_format::fixed, decimals);
        return std::string(exact, written.ptr);
    }
    return text;
}

} // namespace tovrane
