#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tovrane {

struct ConcreteGrade {
    double grade; // the number after "C"
    double fc;    // design compressive strength, N/mm²
};

// The grades of the code with their design compressive strength, searched in
// this order.
inline constexpr std::array<ConcreteGrade, 12> ConcreteGradeTable{{
    {7.5, 3.7},
    {10, 5},
    {15, 7.5},
    {20, 10},
    {25, 12.5},
    {30, 15},
    {35, 17.5},
    {40, 19.5},
    {45, 21.5},
    {50, 23.5},
    {55, 25},
    {60, 26.5},
}};

// fc of the first row whose grade equals the given one exactly; unset when
// none does. Inline, as each check asks it once.
inline std::optional<double> fcForGrade(double grade)
{
    for (const ConcreteGrade& row : ConcreteGradeTable) {
        if (row.grade == grade)
            return row.fc;
    }
    return std::nullopt;
}

// fc of the first row whose grade equals the converted text exactly ("20",
// "20.0" and "20.00" all give 10); unset when the text is no number or
// matches no row. The checks count an unset fc as 0.
std::optional<double> lookupFc(std::string_view gradeText);

} // namespace tovrane
