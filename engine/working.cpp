#include "engine/working.h"

#include <algorithm>
#include <array>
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
