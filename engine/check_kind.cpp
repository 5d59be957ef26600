#include "engine/check_kind.h"

#include <algorithm>

namespace tovrane {

std::optional<CheckKind> parseCheckKind(std::string_view name)
{
    const auto row = std::ranges::find(kKindRows, name, &KindRow::name);
    if (row == kKindRows.end())
        return std::nullopt;
    return row->kind;
}

std::string checkKindChoices(std::string_view separator, std::string_view last)
{
    std::string choices;
    for (std::size_t i = 0; i < kKindRows.size(); ++i) {
        if (i > 0)
            choices += i + 1 == kKindRows.size() ? last : separator;
        choices += kKindRows[i].name;
    }
    return choices;
}

} // namespace tovrane
