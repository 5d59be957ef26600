#include "engine/working.h"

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

} // namespace tovrane
