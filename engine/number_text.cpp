#include "engine/number_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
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

// Adds one to a string of decimal digits.
void incrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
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
    // 15 significant digits: d.dddddddddddddde±x
    char scientific[32];
    const auto written = std::to_chars(scientific, scientific + sizeof scientific, std::fabs(value),
                                       std::chars_format::scientific, 14);
    *written.ptr = '\0';
    std::string mantissa{scientific[0]};
    mantissa.append(scientific + 2, 14);
    const int exponent = std::atoi(scientific + 17);

    // |value| = mantissa × 10^(exponent − 14); scaled = |value| × 10^decimals.
    const int shift = exponent - 14 + decimals;
    std::string scaled = "0";
    if (shift >= 0) {
        scaled = mantissa + std::string(static_cast<std::size_t>(shift), '0');
    } else if (-shift <= 15) {
        const auto kept = static_cast<std::size_t>(15 + shift);
        if (kept > 0)
            scaled = mantissa.substr(0, kept);
        if (mantissa[kept] >= '5')
            incrementDigits(scaled);
    }

    const auto fraction = static_cast<std::size_t>(decimals);
    if (scaled.size() <= fraction)
        scaled.insert(0, fraction + 1 - scaled.size(), '0');
    const bool isZero = scaled.find_first_not_of('0') == std::string::npos;

    std::string text;
    if (value < 0 && !isZero)
        text += '-';
    text.append(scaled, 0, scaled.size() - fraction);
    if (fraction > 0) {
        text += '.';
        text.append(scaled, scaled.size() - fraction);
    }
    return text;
}

} // namespace tovrane
