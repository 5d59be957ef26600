/*
 * Looks up rows of the rule tables: an edition's row by index, a seismic grade's row by its grade,
 * a check's row by edition and loading.
 */
#include "engine/check_rules.h"

#include <algorithm>

namespace tovrane {

const EditionRule& editionRule(Edition edition)
{
    return kEditionRules[static_cast<std::size_t>(edition)];
}

const SeismicGradeRow& seismicGradeRow(int grade)
{
    return *std::ranges::find(kSeismicGrades, grade, &SeismicGradeRow::grade);
}

const CheckRule& checkRule(Edition edition, CheckKind kind)
{
    // Rows run edition by edition, kLoadings each: GB 50010-2002 (1) under axial loading (2) gives
    // 1 × 3 + 2 = row 5.
    return kCheckRules[static_cast<std::size_t>(edition) * kLoadings +
                       static_cast<std::size_t>(kindRow(kind).loading)];
}

} // namespace tovrane
