/*
 * Maps editions to and from their names through kEditionNames, and builds the list of choices that
 * help and error messages show. Lookups by edition go through row, which dereferences its find
 * result without a check, so every Edition passed in must have a row in the table.
 */
#include "engine/edition.h"

#include <algorithm>
#include <array>

namespace tovrane {
namespace {

const EditionName& row(Edition edition)
{
    return *std::ranges::find(kEditionNames, edition, &EditionName::edition);
}

} // namespace

std::optional<Edition> parseEdition(std::string_view name)
{
    // The match is exact and case-sensitive: "GBJ10-89" gives none.
    const auto found = std::ranges::find(kEditionNames, name, &EditionName::name);
    if (found == kEditionNames.end())
        return std::nullopt;
    return found->edition;
}

std::string_view editionName(Edition edition)
{
    return row(edition).name;
}

std::string_view editionTitle(Edition edition)
{
    return row(edition).title;
}

std::string_view editionReportTag(Edition edition)
{
    return row(edition).reportTag;
}

std::string joinedChoices(std::span<const std::string_view> texts, std::string_view between,
                          std::string_view beforeLast)
{
    std::string joined;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // A separator goes before every text but the first, and beforeLast before the last one: a,
        // b, c with the defaults gives "a, b or c". One text comes back alone, and none gives an
        // empty string.
        if (i > 0)
            joined += i + 1 == texts.size() ? beforeLast : between;
        joined += texts[i];
    }
    return joined;
}

std::string editionChoices(std::string_view between, std::string_view beforeLast)
{
    // The names are gathered into one array so joinedChoices gets a contiguous span of views.
    std::array<std::string_view, kEditionNames.size()> names;
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = kEditionNames[i].name;
    return joinedChoices(names, between, beforeLast);
}

} // namespace tovrane
