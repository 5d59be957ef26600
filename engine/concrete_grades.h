#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace tovrane {

struct ConcreteGrade {
    double grade; // the number after "C"
    double fc;    // design axial compressive strength, N/mm²
    double ft; // design axial tensile strength, N/mm² (0 where the edition's checks do not use it)
    std::string_view text; // as the window's list of grades offers it: "7.5"
};

// GBJ 10-89: the grades with their design compressive strength, searched in
// this order.
// clang-format off
inline constexpr std::array<ConcreteGrade, 12> ConcreteGradeTable{{
    {7.5, 3.7,  0, "7.5"},
    {10,  5,    0, "10"},
    {15,  7.5,  0, "15"},
    {20,  10,   0, "20"},
    {25,  12.5, 0, "25"},
    {30,  15,   0, "30"},
    {35,  17.5, 0, "35"},
    {40,  19.5, 0, "40"},
    {45,  21.5, 0, "45"},
    {50,  23.5, 0, "50"},
    {55,  25,   0, "55"},
    {60,  26.5, 0, "60"},
}};

// GB 50010-2002 and GB 50010-2010, Table 4.1.4 (the same in both).
inline constexpr std::array<ConcreteGrade, 14> ConcreteGradeTable4_1_4{{
    {15, 7.2,  0.91, "15"},
    {20, 9.6,  1.10, "20"},
    {25, 11.9, 1.27, "25"},
    {30, 14.3, 1.43, "30"},
    {35, 16.7, 1.57, "35"},
    {40, 19.1, 1.71, "40"},
    {45, 21.1, 1.80, "45"},
    {50, 23.1, 1.89, "50"},
    {55, 25.3, 1.96, "55"},
    {60, 27.5, 2.04, "60"},
    {65, 29.7, 2.09, "65"},
    {70, 31.8, 2.14, "70"},
    {75, 33.8, 2.18, "75"},
    {80, 35.9, 2.22, "80"},
}};
// clang-format on

// The first row whose grade equals the given one exactly; unset when none
// does. Inline, as each check asks it once.
inline const ConcreteGrade* findGrade(std::span<const ConcreteGrade> table, double grade)
{
    for (const ConcreteGrade& row : table) {
        if (row.grade == grade)
            return &row;
    }
    return nullptr;
}

} // namespace tovrane
