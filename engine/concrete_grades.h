#pragma once

#include <array>
#include <optional>
#include <span>

namespace tovrane {

struct ConcreteGrade {
    double grade; // the number after "C"
    double fc;    // design axial compressive strength, N/mm²
    double ft; // design axial tensile strength, N/mm² (0 where the edition's checks do not use it)
};

// GBJ 10-89: the grades with their design compressive strength, searched in
// this order.
// clang-format off
inline constexpr std::array<ConcreteGrade, 12> ConcreteGradeTable{{
    {7.5, 3.7,  0},
    {10,  5,    0},
    {15,  7.5,  0},
    {20,  10,   0},
    {25,  12.5, 0},
    {30,  15,   0},
    {35,  17.5, 0},
    {40,  19.5, 0},
    {45,  21.5, 0},
    {50,  23.5, 0},
    {55,  25,   0},
    {60,  26.5, 0},
}};

// GB 50010-2002 and GB 50010-2010, Table 4.1.4 (the same in both).
inline constexpr std::array<ConcreteGrade, 14> ConcreteGradeTable4_1_4{{
    {15, 7.2,  0.91},
    {20, 9.6,  1.10},
    {25, 11.9, 1.27},
    {30, 14.3, 1.43},
    {35, 16.7, 1.57},
    {40, 19.1, 1.71},
    {45, 21.1, 1.80},
    {50, 23.1, 1.89},
    {55, 25.3, 1.96},
    {60, 27.5, 2.04},
    {65, 29.7, 2.09},
    {70, 31.8, 2.14},
    {75, 33.8, 2.18},
    {80, 35.9, 2.22},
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
