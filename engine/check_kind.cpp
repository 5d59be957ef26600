#include "engine/check_kind.h"

#include "engine/edition.h"

#include <algorithm>
#include <array>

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
    std::array<std::string_view, kKindRows.size()> names;
    std::ranges::transform(kKindRows, names.begin(), &KindRow::name);
    return joinedChoices(names, separator, last);
}

} // namespace tovrane
