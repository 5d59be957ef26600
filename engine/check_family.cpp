#include "engine/check_family.h"

#include <string_view>
#include <vector>

namespace tovrane {

std::optional<NotOffered> offer(Edition edition, Family family, int seismicGrade)
{
    return offer(editionRule(edition), family, seismicGrade);
}

DesignInputs openingInputs(Family family)
{
    DesignInputs inputs = openingInputs();
    for (const FieldOpening& opening : familyRow(family).openings)
        inputs.*kInputFields[opening.field].text = opening.text;
    return inputs;
}

namespace {

// The offering editions' texts, "A、B 或 C" ("A, B or C" in English).
std::string offering(Family family, std::string_view (*text)(Edition), std::string_view between,
                     std::string_view beforeLast)
{
    std::vector<std::string_view> texts;
    for (const EditionName& edition : kEditionNames) {
        if (!offer(edition.edition, family))
            texts.push_back(text(edition.edition));
    }
    return joinedChoices(texts, between, beforeLast);
}

} // namespace

std::string offeringTitles(Family family)
{
    return offering(family, editionTitle, "、", " 或 ");
}

std::string offeringNames(Family family)
{
    return offering(family, editionName, ", ", " or ");
}

std::string offeringNameList(Family family)
{
    return offering(family, editionName, ", ", ", ");
}

std::string ownFieldsHeading(Family family)
{
    std::vector<std::string_view> kinds;
    for (const KindRow& kind : kKindRows) {
        if (kind.family == family)
            kinds.push_back(kind.name);
    }
    const std::string own = joinedChoices(kinds, ", ", ", ");
    return "Fields of " + std::string(familyRow(family).meaning) + " (" +
           (own.empty() ? "" : own + "; ") + offeringNameList(family) + "):\n";
}

} // namespace tovrane
