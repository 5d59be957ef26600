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
    const Loading loading = kindRow(kind).loading;
    return *std::ranges::find_if(kCheckRules, [&](const CheckRule& rule) {
        return rule.edition == edition && rule.loading == loading;
    });
}

} // namespace tovrane
