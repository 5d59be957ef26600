#pragma once

// A column's stirrup rules, as values with how they were reached: the
// spacing and diameter every column's stirrups keep to, and under a seismic
// grade the hinge zone's (its spacing, diameter and length, the leg spacing
// and the spacing outside it) and the axial compression ratio's limit.

#include "engine/column_rules.h"

#include <optional>
#include <string>

namespace tovrane {

// What of the member the rules read.
struct ColumnMember {
    double b = 0, h = 0; // mm
    double d = 0;        // the stirrup diameter, mm
    double grade = 0;    // the concrete grade, the number after C
    std::optional<double> dl, dlmax, rhoc, hn;
    bool frameStructure = true, root = false, corner = false;
    double rawLambda = 0; // λ before it is held: it decides "λ ≤ 2"
};

// A limit and, where asked for, its formula and the numbers put in.
struct ColumnLimit {
    double value = 0;
    std::string formula;
    std::string substituted;
};

// The spacing and diameter every column's stirrups keep to: d ≥ max(dlmax / 4,
// 6) and s ≤ min(400, the short side, 15 dl), stricter above 3 % of
// longitudinal steel; a bar left empty leaves its term out.
struct ColumnStirrupLimits {
    ColumnLimit spacing, diameter;
};
ColumnStirrupLimits columnStirrupLimits(const ColumnRule& rule, const ColumnMember& member,
                                        bool withTexts);

// The hinge zone's limits under a grade.
struct HingeZone {
    ColumnLimit spacing, diameter;
    std::optional<ColumnLimit> length; // none without Hn
    bool fullHeight = false;           // the whole height is a hinge zone
    bool raised = false;               // the cap raised away from the root
    double legSpacing = 0;             // the largest leg spacing, mm
    std::optional<double> outside;     // the largest spacing outside it, mm (none without dl)
};
HingeZone hingeZone(const ColumnRule& rule, const ColumnGradeRow& row, const ColumnMember& member,
                    bool withTexts);

// The axial compression ratio's limit of the grade, the structure type, the
// concrete and λ; none where the grade has no limit.
std::optional<ColumnLimit> axialRatioLimit(const ColumnRule& rule, const ColumnGradeRow& row,
                                           const ColumnMember& member, bool withTexts);

} // namespace tovrane
