#include "engine/edition.h"

#include <algorithm>

namespace tovrane {
namespace {

const EditionName& row(Edition edition)
{
    return *std::ranges::find(kEditionNames, edition, &EditionName::edition);
}

} // namespace

std::optional<Edition> parseEdition(std::string_view name)
{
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

std::string editionChoices(std::string_view between, std::string_view beforeLast)
{
    std::string choices;
    for (std::size_t i = 0; i < kEditionNames.size(); ++i) {
        if (i > 0)
            choices += i + 1 == kEditionNames.size() ? beforeLast : between;
        choices += kEditionNames[i].name;
    }
    return choices;
}

} // namespace tovrane
