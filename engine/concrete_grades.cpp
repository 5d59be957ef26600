/*
 * Turns a concrete grade typed as text into its compressive strength; text that does not read as a
 * number gives none.
 */
#include "engine/concrete_grades.h"

#include "engine/number_text.h"

namespace tovrane {

std::optional<double> lookupFc(std::string_view gradeText)
{
    const std::optional<double> grade = toNumber(gradeText);
    return grade ? fcForGrade(*grade) : std::nullopt;
}

} // namespace tovrane
