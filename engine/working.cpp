/*
 * Turns worked-out values into the figures a calculation sheet prints. quantityText rounds a value
 * as its quantity's row asks, shownValue reads that text back so later steps use the printed
 * figure, and kilonewtonText converts newton texts to kN. Worksheet<Traced>::record writes a line
 * and returns a Traced quoted by symbol and shown text; arrange then orders the lines.
 */
#include "engine/working.h"

#include "engine/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace tovrane {

namespace {

// Picks the number of decimals from the order of magnitude: 1234.5 has magnitude 3 and gets 0
// decimals, and 0.012345 has magnitude −2 and gets 5. Numbers from 10000 up keep all their whole
// digits.
std::string fourSignificant(double value)
{
    if (value == 0 || !std::isfinite(value))
        return workingNumber(value);
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::clamp(3 - magnitude, 0, 12);
    std::string text = formatFixed(value, decimals);
    // Trailing zeros are cut only after a point, so a whole number such as 1200 keeps its zeros.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    if (text.starts_with('-'))
        text.replace(0, 1, kPrintedMinus);
    return text;
}

} // namespace

std::string quantityText(Quantity quantity, double value)
{
    const auto shown = [&](int decimals) {
        ShownNumber number = formatShown(value, decimals);
        return number.value ? std::move(number.text) : workingNumber(value);
    };
    switch (quantityRow(quantity).shown) {
    case Shown::TwoDecimals:
        return shown(2);
    case Shown::ThreeDecimals:
        return shown(3);
    case Shown::FourDecimals:
        return shown(4);
    case Shown::AsItIs:
        return workingNumber(value);
    case Shown::FourSignificant:
        break;
    }
    return fourSignificant(value);
}

double shownValue(Quantity quantity, double value)
{
    // Where the shown text does not read back as a number, the exact value is kept.
    return toNumber(quantityText(quantity, value)).value_or(value);
}

std::string kilonewtonText(std::string_view newtons)
{
    std::string sign;
    if (newtons.starts_with(kPrintedMinus)) {
        sign = kPrintedMinus;
        newtons.remove_prefix(kPrintedMinus.size());
    }
    // A text in exponent form keeps its digits and only lowers the exponent by 3, written with a
    // sign and at least two digits: "1.5e+06" gives "1.5e+03".
    const std::size_t e = newtons.find('e');
    if (e != std::string_view::npos) {
        std::string_view written = newtons.substr(e + 1);
        if (written.starts_with('+'))
            written.remove_prefix(1); // from_chars reads no plus sign
        int exponent = 0;
        std::from_chars(written.data(), written.data() + written.size(), exponent);
        exponent -= 3;
        const std::string digits = std::to_string(std::abs(exponent));
        return sign + std::string(newtons.substr(0, e + 1)) + (exponent < 0 ? "-" : "+") +
               (digits.size() < 2 ? "0" : "") + digits;
    }
    const std::size_t point = newtons.find('.');
    std::string whole(newtons.substr(0, point));
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : newtons.substr(point + 1);
    // Padding to four whole digits lets the last three always move behind the point. "250" becomes
    // "0250" and gives "0.25", "12345.6" gives "12.3456", and "1000" gives "1".
    if (whole.size() < 4)
        whole.insert(0, 4 - whole.size(), '0');
    std::string kiloFraction = whole.substr(whole.size() - 3) + std::string(fraction);
    whole.erase(whole.size() - 3);
    kiloFraction.erase(kiloFraction.find_last_not_of('0') + 1);
    return sign + whole + (kiloFraction.empty() ? "" : "." + kiloFraction);
}

Traced Worksheet<Traced>::record(std::vector<WorkingLine>& into, Quantity quantity,
                                 const Traced& form, const Traced& result, std::string_view clause)
{
    const QuantityRow& row = quantityRow(quantity);
    std::string shown = quantityText(quantity, result.value());
    double value = result.value();
    std::string unit(row.unit);
    // Only a unit that is exactly "N" converts, so N/mm² stays as it is; the line gets the kN
    // figure and text.
    if (forces_ == ForceUnit::kN && unit == "N") {
        shown = kilonewtonText(shown);
        value /= 1000;
        unit = "kN";
    }
    into.push_back({quantity, value, std::move(unit), form.formula(), form.substituted(),
                    std::string(clause), shown});
    // The value stays in N: the check compares and adds what it worked out.
    return Traced::named(row.symbol, result.value(), std::move(shown), forces_);
}

// Rebuilds lines_ in the given order, dropping every line whose quantity is not listed. Where a
// quantity was recorded more than once, only its first line is taken.
void Worksheet<Traced>::arrange(std::span<const Quantity> order)
{
    std::vector<WorkingLine> arranged;
    arranged.reserve(order.size());
    for (const Quantity quantity : order) {
        const auto line = std::ranges::find(lines_, quantity, &WorkingLine::quantity);
        if (line != lines_.end())
            arranged.push_back(std::move(*line));
    }
    lines_ = std::move(arranged);
}

} // namespace tovrane
