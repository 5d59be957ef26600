#include "engine/working.h"

#include "engine/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace tovrane {

std::string_view displaySymbol(std::string_view symbol)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kGreek{{
        {"lambda", "λ"},
        {"psv", "ρsv"},
        {"psvmin", "ρsv,min"},
    }};
    for (const auto& [name, shown] : kGreek) {
        if (name == symbol)
            return shown;
    }
    return symbol;
}

namespace {

constexpr std::string_view kMinus = "−";

std::string fourSignificant(double value)
{
    if (value == 0 || !std::isfinite(value))
        return workingNumber(value);
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::clamp(3 - magnitude, 0, 12);
    std::string text = formatFixed(value, decimals);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    if (text.starts_with('-'))
        text.replace(0, 1, kMinus);
    return text;
}

// Shown as they are: what a check compares with a limit, and table values.
constexpr std::array<std::string_view, 10> kAsTheyAre{"V",   "Vmax", "Vc",   "fc",   "ft",
                                                      "fyv", "βc",   "smax", "dmin", "limit"};

} // namespace

std::string quantityText(std::string_view symbol, double value)
{
    const auto shown = [&](int decimals) {
        ShownNumber number = formatShown(value, decimals);
        return number.value ? std::move(number.text) : workingNumber(value);
    };
    if (symbol == "Vu")
        return shown(2);
    if (symbol == "psv" || symbol == "psvmin")
        return shown(4);
    if (symbol == "V/Vu")
        return shown(3);
    if (std::ranges::find(kAsTheyAre, symbol) != kAsTheyAre.end())
        return workingNumber(value);
    return fourSignificant(value);
}

void Worksheet<Traced>::arrange(std::span<const std::string_view> order)
{
    std::vector<WorkingLine> arranged;
    arranged.reserve(order.size());
    for (const std::string_view symbol : order) {
        const auto line = std::ranges::find(lines_, symbol, &WorkingLine::symbol);
        if (line != lines_.end())
            arranged.push_back(std::move(*line));
    }
    lines_ = std::move(arranged);
}

} // namespace tovrane
