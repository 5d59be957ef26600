#include "engine/concrete_grades.h"

#include "engine/number_text.h"

#include <algorithm>

namespace tovrane {

std::optional<double> lookupFc(std::string_view gradeText)
{
    const std::optional<double> grade = toNumber(gradeText);
    return grade ? fcForGrade(*grade) : std::nullopt;
}

std::optional<double> fcForGrade(double grade)
{
    const auto row = std::ranges::find(ConcreteGradeTable, grade, &ConcreteGrade::grade);
    if (row == ConcreteGradeTable.end())
        return std::nullopt;
    return row->fc;
}

} // namespace tovrane
