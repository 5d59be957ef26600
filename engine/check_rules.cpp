#include "engine/check_rules.h"

#include <algorithm>

namespace tovrane {

const EditionRule& editionRule(Edition edition)
{
    return *std::ranges::find(kEditionRules, edition, &EditionRule::edition);
}

const SeismicGradeRow& seismicGradeRow(int grade)
{
    return *std::ranges::find(kSeismicGrades, grade, &SeismicGradeRow::grade);
}

const CheckRule& checkRule(Edition edition, CheckKind kind)
{
    return *std::ranges::find_if(kCheckRules, [&](const CheckRule& rule) {
        return rule.edition == edition && rule.kind == kind;
    });
}

std::optional<CheckKind> parseCheckKind(std::string_view name)
{
    const auto row = std::ranges::find(kKindNames, name, &KindName::name);
    if (row == kKindNames.end())
        return std::nullopt;
    return row->kind;
}

std::string checkKindChoices(std::string_view separator, std::string_view last)
{
    std::string choices;
    for (std::size_t i = 0; i < kKindNames.size(); ++i) {
        if (i > 0)
            choices += i + 1 == kKindNames.size() ? last : separator;
        choices += kKindNames[i].name;
    }
    return choices;
}

} // namespace tovrane
